/*
 * Stores an image as one flat byte array and converts colours between floats and bytes at its
 * edge. Reads and writes of single pixels go through Offset, which checks the coordinates before
 * the array is touched. Fill is built on SetPixel, so it rounds and clamps the same way.
 */
#include "platform/render/Texture2D.h"

#include <cmath>

#include "platform/base/Assert.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {
std::uint8_t ToByte(float channel) {
    // Rounds to the nearest step: 0.5 becomes 127.5 and is stored as 128, which reads back as
    // about 0.502.
    return static_cast<std::uint8_t>(std::lround(mathf::Clamp01(channel) * 255.f));
}
float ToFloat(std::uint8_t byte) { return static_cast<float>(byte) / 255.f; }
}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : name_(std::move(name)), width_(width), height_(height) {
    PLATFORM_ASSERT(width > 0 && height > 0, "Texture2D '" + name_ + "': size " + std::to_string(width) +
                                                 "x" + std::to_string(height) + " must be positive");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::size_t Texture2D::Offset(int x, int y) const {
    PLATFORM_ASSERT(x >= 0 && y >= 0 && x < width_ && y < height_,
                    "Texture2D '" + name_ + "': pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                        ") outside the image");
    // Widened before multiplying, so a large image cannot overflow int. With width 4, pixel (1, 2)
    // starts at (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    const std::size_t at = Offset(x, y);
    pixels_[at] = ToByte(c.r);
    pixels_[at + 1] = ToByte(c.g);
    pixels_[at + 2] = ToByte(c.b);
    pixels_[at + 3] = ToByte(c.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    const std::size_t at = Offset(x, y);
    return {ToFloat(pixels_[at]), ToFloat(pixels_[at + 1]), ToFloat(pixels_[at + 2]),
            ToFloat(pixels_[at + 3])};
}

void Texture2D::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

}  // namespace platform
