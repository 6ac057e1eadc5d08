#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/app/GlApi.h"

namespace platform {

class Texture2D;

/// GL textures of the images that sprites show. An image is uploaded when first drawn and
/// again whenever its pixels changed since (code draws images, too); the texture of an image
/// that no longer exists is freed. A 1x1 white texture stands for "no image".
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint white() const { return white_; }
    GLuint Get(const std::shared_ptr<const Texture2D>& image);
    /// Frees the textures of images that are gone.
    void Prune();

private:
    struct Entry {
        std::weak_ptr<const Texture2D> image;
        GLuint texture = 0;
        std::vector<std::uint8_t> uploaded;  // the pixels the texture holds
    };

    static GLuint Make(int width, int height, const std::uint8_t* pixels);

    GLuint white_ = 0;
    std::map<const Texture2D*, Entry> entries_;
};

}  // namespace platform
