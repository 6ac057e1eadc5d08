/*
 * Maps each image's address to a GL texture plus a weak reference and a copy of the uploaded
 * pixels. Get compares these to decide between creating, updating and reusing, while Prune drops
 * entries whose image has died. All of it, the destructor included, needs the GL context to be
 * current.
 */
#include "platform/app/TextureCache.h"

#include "platform/render/Texture2D.h"

namespace platform {

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Make(1, 1, white);
}

TextureCache::~TextureCache() {
    for (auto& [image, entry] : entries_) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white_);
}

GLuint TextureCache::Make(int width, int height, const std::uint8_t* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Four-byte pixels make every row a multiple of 4, so this alignment adds no padding at any
    // width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Both keep rows from the bottom up, so the image goes in as it is.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

GLuint TextureCache::Get(const std::shared_ptr<const Texture2D>& image) {
    if (!image) return white_;
    auto [it, added] = entries_.try_emplace(image.get());
    Entry& entry = it->second;
    // A new image at the address of a freed one is a different image.
    if (!added && entry.image.lock() != image) {
        glDeleteTextures(1, &entry.texture);
        // Clearing the entry sets its texture to 0, which sends it through the first-upload branch
        // below.
        entry = Entry{};
    }
    if (entry.texture == 0) {
        entry.image = image;
        entry.texture = Make(image->width(), image->height(), image->pixels().data());
        entry.uploaded = image->pixels();
    } else if (entry.uploaded != image->pixels()) {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Overwrites the existing storage and keeps the texture's name; this counts on the image
        // having the size it was first uploaded with.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image->width(), image->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        image->pixels().data());
        entry.uploaded = image->pixels();
    }
    return entry.texture;
}

void TextureCache::Prune() {
    std::erase_if(entries_, [](auto& item) {
        if (!item.second.image.expired()) return false;
        // Erasing the entry does not free the GL object, so it is deleted while its name is still
        // known.
        glDeleteTextures(1, &item.second.texture);
        return true;
    });
}

}  // namespace platform
