#pragma once

#include <functional>

namespace platform {

class Engine;

/// Runs frames without a window: each frame advances a fixed 1/60 s of real time, so a
/// headless run is deterministic.
class HeadlessDriver {
public:
    static constexpr float kFrameTime = 1.f / 60.f;

    /// Runs `frames` frames; `afterFrame` (if set) is called after each with its number.
    static void Run(Engine& engine, int frames, const std::function<void(int)>& afterFrame = {});
};

}  // namespace platform
