#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

/// An image in memory: RGBA, 8 bits a channel, rows from the bottom up (pixel (0, 0) is the
/// bottom-left corner), so that code can draw images as well as load them.
class Texture2D {
public:
    /// A transparent black image. [Limit: width > 0, height > 0]
    Texture2D(int width, int height, std::string name = {});

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// width * height * 4 bytes, row after row from the bottom.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// [Limit: 0 <= x < width, 0 <= y < height] Channels are clamped to [0, 1].
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;
    void Fill(const Color& color);

private:
    std::size_t Offset(int x, int y) const;

    std::string name_;
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
