#include "platform/app/Screenshot.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <stb/stb_image_write.h>

#include "platform/app/GlApi.h"
#include "platform/log/Log.h"

namespace platform {

// Reads the viewport's rectangle back from GL, turns it upside down and encodes it as PNG. The
// viewport must still be the one the frame was drawn with, since it supplies both corner and size.
bool Screenshot::Save(const std::string& path) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2], height = viewport[3];
    if (width <= 0 || height <= 0) {
        Log::Error("no frame to write to " + path, "Screenshot");
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    // Rows must be packed tightly: at width 5 a row is 15 bytes, but the default alignment of 4
    // would pad it to 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads rows from the bottom up; PNG rows go from the top down.
    std::vector<std::uint8_t> flipped(pixels.size());
    // With height 3, output row 0 comes from row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * rowBytes],
                    &pixels[static_cast<std::size_t>(height - 1 - y) * rowBytes], rowBytes);
    if (!stbi_write_png(path.c_str(), width, height, 3, flipped.data(), static_cast<int>(rowBytes))) {
        Log::Error("cannot write the screenshot " + path, "Screenshot");
        return false;
    }
    return true;
}

}  // namespace platform
