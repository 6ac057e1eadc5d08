/*
 * Forwards every call to the clock of the engine that is current at that moment; nothing is cached
 * here, so a change of engine shows at the next call.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {
namespace {
Engine::Clock& C() { return Engine::Current().clock(); }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
// Switches to the fixed clock under the same flag as deltaTime, so the two agree.
double Time::time() { return C().inFixedStep ? C().fixedTime : C().time; }
double Time::realtimeSinceStartup() { return C().realtimeSinceStartup; }
int Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale; }
int Time::targetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }

}  // namespace platform
