/*
 * Serves the screen size from the Screen system of the current engine, which each static call
 * looks up anew.
 */
#include "platform/render/Screen.h"

#include <string>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {
Screen& Current() { return Engine::Current().System<Screen>(); }
}  // namespace

int Screen::width() { return Current().width_; }
int Screen::height() { return Current().height_; }

void Screen::SetResolution(int width, int height) {
    PLATFORM_ASSERT(width > 0 && height > 0, "Screen: resolution " + std::to_string(width) + "x" +
                                                 std::to_string(height) + " must be positive");
    // Reached only with a positive size, so a rejected call leaves the old one.
    Screen& s = Current();
    s.width_ = width;
    s.height_ = height;
}

}  // namespace platform
