#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace platform {

class GameObject;
class Transform;

/// The layout of a UI object inside its parent's rectangle: anchors, pivot, anchored position
/// and size. It sits beside the object's Transform and writes the Transform's local x and y
/// from the layout, so world positions of UI objects stay plain Transform reads (screen pixels
/// under an overlay canvas).
///
/// The anchored position is stored, so a copy placed under another parent keeps it and is laid
/// out against the new parent when it wakes. Moves made straight on the Transform (a tween, a
/// SetParent that keeps the world position) are adopted into the anchored position on the
/// next read or layout. Local z, rotation and scale belong to the Transform alone.
///
/// Units are the parent's local units: canvas units under a canvas (pixels / scale factor).
class RectTransform final : public Behaviour {
public:
    /// A new UI object (a game object with a RectTransform) under `parent`.
    static RectTransform& Create(std::string name, Transform* parent = nullptr);
    /// The object's RectTransform, added when it has none.
    static RectTransform& Require(GameObject& object);

    /// Anchors in fractions of the parent's rectangle, (0, 0) its bottom-left. [Limit: 0..1]
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    /// The point of the own rectangle that the position refers to, in fractions of its size.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot);
    /// Offset of the pivot from the anchors' reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    /// Size beyond the span of the anchors (the size itself when both anchors coincide).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& size);
    /// Bottom-left corner relative to the anchors' lower-left corner.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& offset);
    /// Top-right corner relative to the anchors' upper-right corner.
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& offset);

    /// The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The point of the rectangle's plane under a screen point (overlay canvases: the screen
    /// point seen straight along z), in local space; none when the plane is edge-on.
    std::optional<Vector2> ScreenPointToLocalPoint(const Vector2& screenPoint) const;
    /// The screen point lies inside the rectangle.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    /// Writes the Transform's local position from the layout, after adopting outside moves.
    void ApplyLayout();
    /// ApplyLayout on this object and every UI object below it, parents first.
    void ApplyLayoutTree();

    /// See Behaviour::Awake: lays the object out against the parent it joined.
    void Awake() override;

private:
    RectTransform* parentRect() const;
    /// The rectangle's size, kept until some rectangle's size or anchors change or the object
    /// moves to another parent.
    Vector2 size() const;
    /// Where the pivot sits, in the parent's local space, when the anchored position is zero.
    Vector2 anchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.f, 0.f};
    Vector2 sizeDelta_{100.f, 100.f};
    std::optional<Vector2> written_;  // local x, y last written to the Transform

    // The kept size. A rectangle made, copied or gone may change the sizes below it, so each
    // of these moves every kept size out of date.
    struct SizeCache {
        SizeCache();
        SizeCache(const SizeCache&);
        SizeCache& operator=(const SizeCache&) = delete;
        ~SizeCache();
        Vector2 size{0.f};
        std::uint64_t epoch = 0;  // the size holds while this is the current epoch
        const Transform* parent = nullptr;
    };
    mutable SizeCache sizeCache_;
};

}  // namespace platform
