#pragma once

#include "game/world/HitPointBar.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {
class Image;
}

namespace game {

/// A monster's hit-point bar on the screen: a front bar that jumps to the new value with a
/// shake, and a trailing bar that follows it.
class LifeBarUI final : public HitPointBar {
public:
    /// What shakes on a hit.
    platform::Ref<platform::Transform> allUI;
    /// Front bar. [Fill: 0..1]
    platform::Ref<platform::Image> bar_write;
    /// Trailing bar.
    platform::Ref<platform::Image> bar_slow;
    float fillValue = 1.f;
    float slowFillValue = 1.f;

    // See HitPointBar::SetUIState: full bars, red for an enemy, green for the player's side.
    void SetUIState(bool isEnemy) override;
    // See HitPointBar::SetUIState: the front bar jumps with a shake, the trailing bar follows in 0.5 s.
    void SetUIState(float v) override;

    void VisitRefs(platform::RefVisitor& visitor) override;
};

}  // namespace game
