/*
 * Rasterises a face pixel by pixel into a new texture on each call and wraps it in a sprite;
 * nothing is cached here, so a caller that needs the portrait again should keep it.
 */
#include "game/content/PortraitPainter.h"

#include <cmath>

namespace game {
namespace {

bool Inside(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) <= r; }

}  // namespace

std::shared_ptr<const platform::Sprite> PortraitPainter::Paint(const platform::Color& color,
                                                               const std::string& name) {
    auto texture = std::make_shared<platform::Texture2D>(kSize, kSize, name);
    const float s = static_cast<float>(kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            if (!Inside(px, py, s / 2, s / 2, s * 0.46f)) continue;
            platform::Color pixel = color.WithAlpha(1.f);
            // The white disc must come before the smaller black one, which overwrites its middle.
            // At 96 px the left eye is centred at x = 34.56 with radii 9.6 and 4.8.
            for (const float ex : {s * 0.36f, s * 0.64f}) {
                if (Inside(px, py, ex, s * 0.58f, s * 0.1f)) pixel = platform::Color::White();
                if (Inside(px, py, ex, s * 0.58f, s * 0.05f)) pixel = platform::Color::Black();
            }
            texture->SetPixel(x, y, pixel);
        }
    }
    return std::make_shared<platform::Sprite>(std::move(texture), name);
}

}  // namespace game
