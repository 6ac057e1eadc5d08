/*
 * Steps the engine in a plain loop and hands the callback the clock's own frame count, not the
 * loop index.
 */
#include "platform/core/HeadlessDriver.h"

#include "platform/core/Engine.h"

namespace platform {

void HeadlessDriver::Run(Engine& engine, int frames, const std::function<void(int)>& afterFrame) {
    for (int i = 0; i < frames; ++i) {
        engine.Step(kFrameTime);
        if (afterFrame) afterFrame(engine.clock().frameCount);
    }
}

}  // namespace platform
