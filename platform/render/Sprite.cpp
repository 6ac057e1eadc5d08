/*
 * Ties a rectangle to a shared texture, and checks once, at construction, that the rectangle lies
 * inside it.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Assert.h"

namespace platform {

Sprite::Sprite(std::shared_ptr<const Texture2D> texture, const Rect& rect, const Vector2& pivot,
               std::string name)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), name_(std::move(name)) {
    // This check must come first, since the next lines read the size through texture_.
    PLATFORM_ASSERT(texture_, "Sprite '" + name_ + "': no texture");
    const bool inside = rect.x >= 0.f && rect.y >= 0.f && rect.width > 0.f && rect.height > 0.f &&
                        rect.x + rect.width <= static_cast<float>(texture_->width()) &&
                        rect.y + rect.height <= static_cast<float>(texture_->height());
    PLATFORM_ASSERT(inside, "Sprite '" + name_ + "': rect outside texture '" + texture_->name() + "'");
}

// The texture is copied, not moved, because the other arguments still read it and their evaluation
// order is unspecified. A null one gives a zero rect.
Sprite::Sprite(std::shared_ptr<const Texture2D> texture, std::string name)
    : Sprite(texture,
             Rect(0.f, 0.f, texture ? static_cast<float>(texture->width()) : 0.f,
                  texture ? static_cast<float>(texture->height()) : 0.f),
             {0.5f, 0.5f}, std::move(name)) {}

}  // namespace platform
