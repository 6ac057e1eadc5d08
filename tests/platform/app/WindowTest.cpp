#include "platform/app/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(WindowTest, APictureKeepsTheShapeTheWindowOpenedWithCentredBetweenBars) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Window window(Window::Settings{"test", 540, 960, true});
    struct Case {
        int width, height;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},     // as opened
        {1000, 960, {230, 0, 540, 960}},  // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},  // taller: bars below and above
        {270, 1000, {0, 260, 270, 480}},  // narrower: the picture shrinks to the width
    };
    for (const Case& c : cases) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), c.width, c.height);
        const SDL_Rect picture = window.picture();
        EXPECT_EQ(picture.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(picture.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(picture.w, c.expected.w) << c.width << "x" << c.height;
        EXPECT_EQ(picture.h, c.expected.h) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace platform
