#pragma once

#include <vector>

#include "game/input/Event_OnPointerEvent.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector.h"
#include "platform/ui/Callback.h"

namespace platform {
class RectTransform;
}

namespace game {

/// The touch panel of the in-level display: a virtual stick of three rectangles (a base, a
/// finger marker and a knob) that follows the finger through a pointer relay and reports the
/// touch, the drag and the stick's angle and axes through callback fields. With `isMove` it
/// listens on its parent (the play area) and the base jumps to the finger; otherwise it
/// listens on its own object and the base stays put.
class JoysticksPanel final : public platform::Behaviour {
public:
    /// Listen on the parent's relay and move the base to the finger.
    bool isMove = false;
    /// A drag that began on the parent is under way.
    bool isEnter = false;
    /// The finger marker.
    platform::Ref<platform::RectTransform> handlerbarRect;
    /// The knob.
    platform::Ref<platform::RectTransform> barRect;
    /// The base.
    platform::Ref<platform::RectTransform> rectTransform;
    /// The main canvas' rectangle: converts screen pixels into its units.
    platform::Ref<platform::RectTransform> mainCanvas;

    /// A drag began (true) or ended (false).
    platform::Callback<bool> BeginJoysticks;
    /// The finger went down (true) or up (false) on the parent; only with `isMove`.
    platform::Callback<bool> OnTouchStart;
    platform::Callback<float> UpdateHorizontal;
    platform::Callback<float> UpdateVertical;
    platform::Callback<float> UpdateAngle;
    /// The marker's offset from the base before the drag event moved it.
    platform::Callback<platform::Vector2> UpdateDir;
    /// The drag event's own pixel delta.
    platform::Callback<platform::Vector2> UpdateDrag;
    /// A click.
    PointerCallback OnPointEnter;

    /// Knob offset x over the panel radius after the last drag event. [Limit: -1..1]
    float Horizontal() const { return horizontal_; }
    void SetHorizontal(float value) { horizontal_ = value; }
    /// Knob offset y over the panel radius after the last drag event. [Limit: -1..1]
    float Vertical() const { return vertical_; }
    void SetVertical(float value) { vertical_ = value; }
    /// Stick angle clockwise from up after the last drag event. [Units: degrees] [Limit: (0, 360]]
    float Angle() const { return angle_; }
    void SetAngle(float value) { angle_ = value; }

    // Relay handlers
    void TouchStart(const platform::PointerEventData& e);
    void TouchEnd(const platform::PointerEventData& e);
    void OnParentPanelPointEnter(const platform::PointerEventData& e);
    void OnBeginDragEvent(const platform::PointerEventData& e);
    void OnDrag(const platform::PointerEventData& e);
    void OnEndDrag(const platform::PointerEventData& e);
    void OnOnPointerClick(const platform::PointerEventData& e);

    /// Puts the rectangle's anchored position under the current pointer, in canvas units.
    void TransfomToCanvasPos(platform::RectTransform& rect) const;

    // See Behaviour
    void Start() override;
    void OnDestroy() override;
    void VisitRefs(platform::RefVisitor& v) override;

private:
    using Handler = void (JoysticksPanel::*)(const platform::PointerEventData&);
    struct Binding {
        PointerCallback Event_OnPointerEvent::*field;
        PointerCallback::Entry listener;
    };
    /// What the set-up added to which relay, for the clean-up. A copy is not set up.
    struct SetUpState {
        SetUpState() = default;
        SetUpState(const SetUpState&) {}
        SetUpState& operator=(const SetUpState&) { return *this; }
        platform::Ref<Event_OnPointerEvent> relay;
        std::vector<Binding> bindings;
    };

    void Bind(PointerCallback Event_OnPointerEvent::*field, Handler handler);

    platform::Vector3 panelOriginPos_{0.f};
    float panelRadius_ = 0.f;
    float canvasPerPixelX_ = 1.f;
    float canvasPerPixelY_ = 1.f;
    float horizontal_ = 0.f;
    float vertical_ = 0.f;
    float angle_ = 0.f;
    SetUpState setUp_;
};

}  // namespace game
