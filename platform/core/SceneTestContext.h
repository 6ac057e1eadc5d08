#pragma once

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"

namespace platform {

/// A fresh engine for a scene test: build the scene with ordinary engine calls (in the
/// constructor's builder or afterwards), then step frames of 1/60 s.
class SceneTestContext {
public:
    explicit SceneTestContext(const std::function<void()>& build = {}, std::uint32_t seed = 1) {
        engine_.random().InitState(seed);
        if (build) build();
    }

    Engine& engine() { return engine_; }
    void Step(int frames = 1) { HeadlessDriver::Run(engine_, frames); }
    /// Steps whole frames until at least `seconds` of game time have passed.
    void StepSeconds(double seconds) {
        const double end = engine_.clock().time + seconds - 1e-9;
        while (engine_.clock().time < end) engine_.Step(HeadlessDriver::kFrameTime);
    }

private:
    Engine engine_;
};

}  // namespace platform
