#pragma once

#include "game/input/AxisOptions.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace game {

/// An on-screen stick for canvases: a background and a handle. Pressing and dragging inside it
/// gives a 2-D input in the unit circle, with a dead zone, an optional single axis and
/// optional snapping to -1, 0 or 1. While the input is not zero the last pointer event is
/// evaluated again every frame.
class Joystick : public platform::Behaviour,
                 public platform::IPointerDownHandler,
                 public platform::IDragHandler,
                 public platform::IPointerUpHandler {
public:
    /// A finger is on the stick.
    bool touchOn = false;
    /// A setting for the stick's users; the stick itself never reads it.
    float normalizedCharSpeed = 0.f;
    platform::Ref<platform::RectTransform> background;
    /// The knob.
    platform::Ref<platform::RectTransform> handle;
    /// While true, drag data is ignored; the first pointer down clears it for good.
    bool waitForDown = false;

    /// Input x, snapped when SnapX. [Limit: -1..1]
    float Horizontal() const;
    /// Input y, snapped when SnapY. [Limit: -1..1]
    float Vertical() const;
    platform::Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    /// Handle travel in background radii. Stored as the absolute value.
    float HandleRange() const { return handleRange_; }
    void SetHandleRange(float range);
    /// Input length at or below which the input is zero. Stored as the absolute value.
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone);
    game::AxisOptions AxisOptions() const { return axisOptions_; }
    void SetAxisOptions(game::AxisOptions options) { axisOptions_ = options; }
    bool SnapX() const { return snapX_; }
    void SetSnapX(bool snap) { snapX_ = snap; }
    bool SnapY() const { return snapY_; }
    void SetSnapY(bool snap) { snapY_ = snap; }

    // See the pointer handler interfaces
    void OnPointerDown(const platform::PointerEventData& e) override;
    void OnDrag(const platform::PointerEventData& e) override;
    void OnPointerUp(const platform::PointerEventData& e) override;
    /// Applies the dead zone and pulls an input longer than 1 back onto the unit circle.
    /// `radius`: the background's half size, for sticks that need it.
    virtual void HandleInput(float magnitude, const platform::Vector2& normalised,
                             const platform::Vector2& radius);

    // See Behaviour
    void Start() override;
    void Update() override;
    void VisitRefs(platform::RefVisitor& v) override;

protected:
    /// Evaluates the event into the input and places the handle.
    void OnDragData(const platform::PointerEventData& e);
    /// Zeroes the axis that the axis options leave out.
    void FormatInput();
    float SnapFloat(float value, game::AxisOptions snapAxis) const;
    /// The background anchored position that puts its anchor point under the screen point.
    platform::Vector2 ScreenPointToAnchoredPosition(const platform::Vector2& screenPoint) const;

private:
    float handleRange_ = 1.f;
    float deadZone_ = 0.f;
    game::AxisOptions axisOptions_ = game::AxisOptions::Both;
    bool snapX_ = false;
    bool snapY_ = false;
    platform::Ref<platform::RectTransform> joystickRect_;
    platform::Ref<platform::Canvas> joystickCanvas_;
    platform::Vector2 joystickInput_{0.f};
    platform::PointerEventData lastPointerEvent_;
};

}  // namespace game
