#pragma once

#include <memory>

#include "platform/core/GameObject.h"

namespace game {

/// Builds the effect templates: the burst where a released monster lands, the sparks of a
/// hit (both remove themselves when done), and the coin that flies over the screen.
class EffectBuilder {
public:
    static std::unique_ptr<platform::GameObject> BuildBornEffect();
    static std::unique_ptr<platform::GameObject> BuildHitEffect();
    static std::unique_ptr<platform::GameObject> BuildCash();
};

}  // namespace game
