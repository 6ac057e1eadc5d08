#pragma once

#include "platform/core/EngineSystem.h"

namespace platform {

/// The size of the screen in pixels, set by the window or by the headless configuration;
/// 1080 x 1920 (portrait) until then.
class Screen final : public EngineSystem {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    explicit Screen(Engine&) {}

    static int width();
    static int height();
    /// [Limit: width > 0, height > 0] Throws std::invalid_argument otherwise.
    static void SetResolution(int width, int height);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace platform
