/*
 * Checks how Texture2D stores and clamps pixels and how a Sprite takes its size and pivot from a
 * whole texture or a region of it; bad input must end the process with a message naming the object
 * or the size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Sprite.h"

namespace platform {
namespace {

TEST(Texture2D, PixelsAreRgba8FromTheBottomRow) {
    Texture2D tex(4, 2, "badge");
    tex.SetPixel(1, 0, Color{1.f, 0.5f, 0.f, 1.f});
    tex.SetPixel(3, 1, Color{2.f, -1.f, 0.f, 0.f});  // clamped
    EXPECT_EQ(tex.pixels().size(), 32u);
    // Pixel (1, 0) starts at byte (0 * 4 + 1) * 4 = 4. Its green value 0.5 * 255 = 127.5 is stored
    // rounded up, as 128.
    EXPECT_EQ(tex.pixels()[4], 255);
    EXPECT_EQ(tex.pixels()[5], 128);
    EXPECT_EQ(tex.GetPixel(3, 1), (Color{1.f, 0.f, 0.f, 0.f}));
    EXPECT_EQ(tex.GetPixel(0, 0), Color::Clear());
    EXPECT_DEATH(tex.GetPixel(4, 0), "Texture2D 'badge': pixel \\(4, 0\\) outside the image");
    EXPECT_DEATH(Texture2D(0, 3), "size 0x3 must be positive");
}

TEST(Sprite, RegionOfAnImage) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    const Sprite whole(tex, "all");
    EXPECT_EQ(whole.nativeSize(), Vector2(64.f, 32.f));
    const Sprite part(tex, Rect(16.f, 0.f, 16.f, 32.f), {0.5f, 0.f});
    EXPECT_EQ(part.nativeSize(), Vector2(16.f, 32.f));
    EXPECT_EQ(part.pivot(), Vector2(0.5f, 0.f));
    // 60 + 8 = 68 reaches past the width of 64.
    EXPECT_DEATH(Sprite(tex, Rect(60.f, 0.f, 8.f, 8.f), {0.5f, 0.5f}, "edge"),
                 "Sprite 'edge': rect outside texture");
    EXPECT_DEATH(Sprite(nullptr, "none"), "Sprite 'none': no texture");
}

}  // namespace
}  // namespace platform
