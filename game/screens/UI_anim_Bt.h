#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class Animator;
}

namespace game {

/// Press feedback of a button: the pointer going down and up on its object sets the press
/// and release triggers (texts::pressTrigger, texts::releaseTrigger) of the animator beside it.
class UI_anim_Bt final : public platform::Behaviour,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler {
public:
    /// Kept for the scene data; nothing reads it. [Units: s]
    float OverTime = 0.25f;
    /// The animator on the same object, looked up on the first frame.
    platform::Ref<platform::Animator> buttonAnimator;

    // See the pointer handler interfaces
    void OnPointerDown(const platform::PointerEventData& e) override;
    void OnPointerUp(const platform::PointerEventData& e) override;
    // See Behaviour
    void Start() override;
    void VisitRefs(platform::RefVisitor& v) override { v(buttonAnimator); }
};

}  // namespace game
