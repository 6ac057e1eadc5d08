#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;

/// A sprite (or, without one, a plain rectangle of its colour) drawn in its object's
/// rectangle. The fill shows a part of it, from the left edge.
class Image final : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;

    /// Part shown, from the left edge. [Limit: 0..1] Pointer hits ignore it.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// Sizes the rectangle to the sprite's size in pixels (the anchors meet at the lower one,
    /// as sizes only mean pixels with unstretched anchors); without a sprite, nothing changes.
    void SetNativeSize();

private:
    float fillAmount_ = 1.f;
};

}  // namespace platform
