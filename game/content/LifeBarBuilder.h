#pragma once

#include <memory>

#include "platform/core/GameObject.h"

namespace game {

/// Builds the hit-point bar template: a dark strip with a trailing bar and a front bar.
class LifeBarBuilder {
public:
    /// Size of the bar. [Units: canvas units]
    static constexpr float kWidth = 120.f;
    static constexpr float kHeight = 16.f;
    static std::unique_ptr<platform::GameObject> Build();
};

}  // namespace game
