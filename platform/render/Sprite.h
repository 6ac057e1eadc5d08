#pragma once

#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/render/Texture2D.h"

namespace platform {

/// A region of an image that UI images and other 2D drawing show; its native size is the
/// region's size in pixels.
class Sprite {
public:
    /// `rect` in pixels of the texture; `pivot` in fractions of the rect (0.5, 0.5 = centre).
    /// Throws std::invalid_argument for a missing texture or a rect outside it.
    Sprite(std::shared_ptr<const Texture2D> texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
           std::string name = {});
    /// The whole image.
    explicit Sprite(std::shared_ptr<const Texture2D> texture, std::string name = {});

    const std::string& name() const { return name_; }
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    /// Size in pixels: the rect's width and height.
    Vector2 nativeSize() const { return rect_.size(); }

private:
    std::shared_ptr<const Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    std::string name_;
};

}  // namespace platform
