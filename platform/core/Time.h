#pragma once

namespace platform {

/// The current engine's clock. Inside a fixed step, deltaTime is the fixed step.
class Time {
public:
    /// Seconds of game time of this frame (scaled).
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Seconds per fixed physics step. [Limit: > 0] Default 0.02.
    static float fixedDeltaTime();
    /// Game time since start, in seconds (scaled).
    static double time();
    /// Real time since start; headless runs advance it by the fixed frame time.
    static double realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    /// Frames per second the window driver aims for; -1 for as fast as it can.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace platform
