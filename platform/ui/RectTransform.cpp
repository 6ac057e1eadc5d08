/*
 * Keeps an anchor-based layout and turns it into the Transform's local x and y. Setters change the
 * stored values and then lay out this object, and the rectangles below it where their placement
 * depends on the change. The value last written to the Transform is remembered, so a move made
 * from outside shows up as a difference and is folded into the anchored position. Sizes are
 * computed on demand up the parent chain and kept until the shared epoch moves on.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/math/Plane.h"

namespace platform {
namespace {

// Changes with every change that may alter some rectangle's size (a size, anchors, a
// rectangle made or gone), so a kept size is checked in one compare.
std::uint64_t gSizeEpoch = 1;

}  // namespace

RectTransform::SizeCache::SizeCache() { ++gSizeEpoch; }
// Copies nothing: the new cache starts at epoch 0, which is out of date because the counter starts
// at 1.
RectTransform::SizeCache::SizeCache(const SizeCache&) { ++gSizeEpoch; }
RectTransform::SizeCache::~SizeCache() { ++gSizeEpoch; }

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent).AddComponent<RectTransform>();
}

RectTransform& RectTransform::Require(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(const Vector2& anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(const Vector2& anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    ApplyLayout();  // adopt outside moves against the old anchors first
    anchorMin_ = min;
    anchorMax_ = max;
    ++gSizeEpoch;
    ApplyLayoutTree();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    if (pivot == pivot_) return;
    ApplyLayout();
    // No epoch change is needed, as sizes do not depend on the pivot; the children still move
    // because rect() shifts around it.
    pivot_ = pivot;
    ApplyLayoutTree();
}

Vector2 RectTransform::anchoredPosition() const {
    // Before the first layout there is nothing to compare with, so the stored position stands
    // alone.
    if (!written_) return anchoredPosition_;
    // With a stored x of 4 and a written x of 10, a tween to 25 reads as 4 + 25 - 10 = 19.
    return anchoredPosition_ + Vector2(transform().localPosition()) - *written_;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    anchoredPosition_ = position;
    written_.reset();  // the new value wins over any outside move
    // The children keep their local positions, which depend on this rectangle's size and pivot but
    // not on its position.
    ApplyLayout();
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    if (size == sizeDelta_) return;
    ApplyLayout();
    sizeDelta_ = size;
    ++gSizeEpoch;
    ApplyLayoutTree();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.f) - pivot_); }

void RectTransform::SetOffsetMin(const Vector2& offset) {
    const Vector2 change = offset - offsetMin();
    // Moves the pivot so that the opposite corner stays put: at position 0, size 100 and pivot
    // 0.5, moving the offset from -50 to -30 gives position 10 and size 80, and offsetMax is still
    // 50.
    const Vector2 position = anchoredPosition() + change * (Vector2(1.f) - pivot_);
    sizeDelta_ -= change;
    ++gSizeEpoch;
    SetAnchoredPosition(position);
    ApplyLayoutTree();
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 change = offset - offsetMax();
    const Vector2 position = anchoredPosition() + change * pivot_;
    sizeDelta_ += change;
    ++gSizeEpoch;
    SetAnchoredPosition(position);
    ApplyLayoutTree();
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    const Vector2 min = -pivot_ * s;
    return {min.x, min.y, s.x, s.y};
}

Vector2 RectTransform::size() const {
    SizeCache& kept = sizeCache_;
    const Transform* parent = transform().parent();
    if (kept.epoch == gSizeEpoch && kept.parent == parent) return kept.size;
    Vector2 s = sizeDelta_;
    // Recurses up the parents. Under a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20
    // give 380.
    if (const RectTransform* above = parentRect()) s += above->size() * (anchorMax_ - anchorMin_);
    kept.size = s;
    kept.epoch = gSizeEpoch;
    kept.parent = parent;
    return s;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0.f}), t.TransformPoint({r.x, r.y + r.height, 0.f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.f}),
            t.TransformPoint({r.x + r.width, r.y, 0.f})};
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint) const {
    // An overlay canvas looks at the screen straight along +z, from in front of every UI plane.
    const Ray ray({screenPoint.x, screenPoint.y, -100.f}, axis::forward);
    const Plane plane(transform().rotation() * -axis::forward, transform().position());
    float enter = 0.f;
    if (!plane.Raycast(ray, enter)) return std::nullopt;
    // Going through the inverse transform takes rotation and scale into account, so the result
    // compares directly with rect().
    return Vector2(transform().InverseTransformPoint(ray.GetPoint(enter)));
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    const std::optional<Vector2> local = ScreenPointToLocalPoint(screenPoint);
    if (!local) return false;
    const Rect r = rect();
    // All four edges count as inside.
    return local->x >= r.x && local->x <= r.x + r.width && local->y >= r.y && local->y <= r.y + r.height;
}

void RectTransform::ApplyLayout() {
    // Must come before the write below, which would otherwise erase an outside move.
    anchoredPosition_ = anchoredPosition();
    const Vector2 local = anchorReference() + anchoredPosition_;
    Transform& t = transform();
    t.SetLocalPosition({local.x, local.y, t.localPosition().z});
    written_ = local;
}

void RectTransform::ApplyLayoutTree() {
    ApplyLayout();
    const Transform& t = transform();
    // A child without a RectTransform ends the walk; rectangles under it have no parentRect, so
    // they do not depend on this one.
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i).gameObject().GetComponent<RectTransform>()) child->ApplyLayoutTree();
}

void RectTransform::Awake() { ApplyLayout(); }

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors have no effect and positions count from the parent's
    // origin.
    if (!parent) return Vector2(0.f);
    const Rect area = parent->rect();
    // The pivot picks the point between the anchors: for a parent spanning -200 to 200, anchors 0
    // and 1 with pivot 0.25 give -100.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return area.min() + area.size() * anchor;
}

}  // namespace platform
