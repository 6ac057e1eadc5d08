/*
 * Turns pointer events into a 2-D stick input and moves the handle to match. A press or drag
 * stores its event and evaluates it at once; Update evaluates the stored event again until release
 * or the dead zone zeroes the input. Evaluation drops the unused axis, applies the dead zone and
 * the unit circle, and then places the handle. Snapping happens only when an axis is read, so the
 * stored input and the handle stay unsnapped.
 */
#include "game/input/Joystick.h"

#include <cmath>

#include "game/input/StickAngle.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {

using platform::PointerEventData;
using platform::Vector2;

namespace {

float Sign(float value) { return value > 0.f ? 1.f : -1.f; }

}  // namespace

float Joystick::Horizontal() const {
    return snapX_ ? SnapFloat(joystickInput_.x, AxisOptions::Horizontal) : joystickInput_.x;
}

float Joystick::Vertical() const {
    return snapY_ ? SnapFloat(joystickInput_.y, AxisOptions::Vertical) : joystickInput_.y;
}

void Joystick::SetHandleRange(float range) { handleRange_ = std::abs(range); }
void Joystick::SetDeadZone(float deadZone) { deadZone_ = std::abs(deadZone); }

void Joystick::Start() {
    joystickRect_ = GetComponent<platform::RectTransform>();
    joystickCanvas_ = gameObject().GetComponentInParent<platform::Canvas>();
    if (!joystickCanvas_)
        platform::Log::Error("Joystick needs a canvas above it in the UI", gameObject().name());
    background->SetPivot({0.5f, 0.5f});
    handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    handle->SetPivot({0.5f, 0.5f});
    handle->SetAnchoredPosition({0.f, 0.f});
}

void Joystick::Update() {
    if (waitForDown) return;
    // Compares the squared length, so the limit is a length of about 0.00001. An input zeroed by
    // the dead zone also ends the re-evaluation until the next event.
    if (glm::dot(joystickInput_, joystickInput_) < 9.9999994e-11f) return;
    OnDragData(lastPointerEvent_);
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    waitForDown = false;
    lastPointerEvent_ = e;
    OnDragData(e);
    touchOn = true;
}

void Joystick::OnDrag(const PointerEventData& e) {
    lastPointerEvent_ = e;
    OnDragData(e);
}

void Joystick::OnPointerUp(const PointerEventData&) {
    joystickInput_ = Vector2(0.f);
    handle->SetAnchoredPosition({0.f, 0.f});
    touchOn = false;
}

void Joystick::OnDragData(const PointerEventData& e) {
    if (waitForDown) return;
    const platform::Canvas* canvas = joystickCanvas_.get();
    if (!canvas) return;  // the set-up said so; there is no scale to measure with
    // Overlay canvases: a UI object's world x and y are its screen point.
    const Vector2 centre = Vector2(background->transform().position());
    const Vector2 radius = background->rect().size() * 0.5f;
    // Half size times canvas scale is the radius in pixels: 100 units at scale 2 make 200, so a
    // pointer 100 pixels right of the centre gives x = 0.5.
    joystickInput_ = (e.position - centre) / (radius * canvas->scaleFactor());
    // Comes before the length is taken: with Horizontal, (0.6, 3) becomes (0.6, 0) and keeps 0.6,
    // while clamping first would shrink x to about 0.2.
    FormatInput();
    HandleInput(glm::length(joystickInput_), platform::Normalize(joystickInput_), radius);
    handle->SetAnchoredPosition(handleRange_ * radius * joystickInput_);
}

void Joystick::HandleInput(float magnitude, const Vector2& normalised, const Vector2&) {
    if (magnitude > deadZone_) {
        if (magnitude > 1.f) joystickInput_ = normalised;
    } else {
        joystickInput_ = Vector2(0.f);
    }
}

void Joystick::FormatInput() {
    if (axisOptions_ == AxisOptions::Horizontal)
        joystickInput_.y = 0.f;
    else if (axisOptions_ == AxisOptions::Vertical)
        joystickInput_.x = 0.f;
}

float Joystick::SnapFloat(float value, game::AxisOptions snapAxis) const {
    if (value == 0.f) return 0.f;
    if (axisOptions_ != AxisOptions::Both) return Sign(value);
    // With both axes snapped, the limits below form eight 45-degree sectors: 80 degrees on the
    // right reads (1, 0), and 45 reads (1, 1).
    const float angle = StickAngle::FromUp(joystickInput_);
    switch (snapAxis) {
        case AxisOptions::Horizontal: return angle < 22.5f || angle > 157.5f ? 0.f : Sign(value);
        case AxisOptions::Vertical: return angle > 67.5f && angle < 112.5f ? 0.f : Sign(value);
        case AxisOptions::Both: break;
    }
    return value;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(const Vector2& screenPoint) const {
    const platform::RectTransform& area = *joystickRect_;
    const std::optional<Vector2> local = area.ScreenPointToLocalPoint(screenPoint);
    if (!local) return Vector2(0.f);
    const Vector2 size = area.rect().size();
    // The local point counts from the area's pivot; adding pivot * size makes it count from the
    // lower-left corner, and subtracting anchorMax * size makes it count from the anchor. With
    // size 400, pivot 0.5 and anchor 0, local x -100 becomes 100.
    return *local - background->anchorMax() * size + area.pivot() * size;
}

void Joystick::VisitRefs(platform::RefVisitor& v) {
    v(background);
    v(handle);
    v(joystickRect_);
    v(joystickCanvas_);
}

}  // namespace game
