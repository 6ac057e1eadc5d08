#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace platform {

class Canvas;
class RectTransform;

/// Something a canvas draws in its object's rectangle: the base of images and texts. The
/// pointer hits graphics that are raycast targets, in draw order.
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    /// Takes part in pointer hits.
    bool raycastTarget = true;

    /// A state tint multiplied into the colour (a pressed button's), kept apart from `color`
    /// so that game code and buttons do not overwrite each other.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    /// The colour a renderer draws: colour × tint, alpha × the alpha groups above.
    Color drawColor() const;

    RectTransform* rectTransform() const;
    /// The nearest canvas at or above the object.
    Canvas* canvas() const;

private:
    Color tint_ = Color::White();
};

}  // namespace platform
