#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector.h"

namespace platform {

class RectTransform;

/// A UI surface drawn over the screen. A root canvas (one with no canvas above it) covers the
/// screen: its rectangle measures the screen in canvas units (pixels / scale factor), and its
/// Transform puts every UI object's world x and y at its screen point in pixels. A canvas
/// below another is an ordinary part of the outer canvas' draw order.
///
/// Canvases are laid out against the screen when they wake and once a frame, after its
/// destruction and before drawing, so what is drawn is laid out without the objects the frame
/// removed (and at the start of a frame whose screen size changed, before pointer events).
/// Horizontal layouts are arranged in the same pass; inactive subtrees are left as they are
/// until they show again.
class Canvas final : public Behaviour {
public:
    /// The screen size that one canvas unit per pixel is designed for. [Units: px]
    static constexpr Vector2 kReferenceResolution{1080.f, 1920.f};

    /// Root canvases with a higher order draw on top and get the pointer first; among equal
    /// orders the later enabled one is on top.
    int sortingOrder = 0;

    /// Pixels per canvas unit: width and height matched halfway (the geometric mean of the
    /// width and height ratios to the reference resolution).
    static float ScaleFactorFor(const Vector2& screenPixels);
    float scaleFactor() const;

    bool isRootCanvas() const;
    RectTransform& rectTransform() const;

    /// Fits a root canvas to the screen and lays out its tree; a nested canvas lets its root
    /// do it.
    void UpdateLayout();

    // See Behaviour
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();
};

}  // namespace platform
