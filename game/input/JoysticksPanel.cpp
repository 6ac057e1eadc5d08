/*
 * Runs a touch stick by listening to a pointer relay, placing three rectangles and sending the
 * results through callbacks. Start measures the panel, works out the pixel-to-canvas scale and
 * binds handlers to the relay of the parent or of its own object, depending on isMove. Each drag
 * event moves the marker to the pointer, places the knob within the panel radius and derives the
 * axes from the knob. The end of a drag puts the rectangles back and reports zero axes. OnDestroy
 * takes the listeners back if the relay still exists.
 */
#include "game/input/JoysticksPanel.h"

#include <cmath>

#include "game/input/StickAngle.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace game {

using platform::PointerEventData;
using platform::RectTransform;
using platform::Vector2;

void JoysticksPanel::Start() {
    RectTransform& own = *GetComponent<RectTransform>();
    panelRadius_ = own.rect().width * 0.5f;
    panelOriginPos_ = {own.anchoredPosition().x, own.anchoredPosition().y, 0.f};
    // Cameras cover the whole screen, so a camera's pixel size is the screen's.
    const platform::Rect canvasArea = mainCanvas->rect();
    // Canvas units per screen pixel: a canvas 1920 wide on a 960-pixel screen gives 2, so pointer
    // x 100 becomes 200.
    canvasPerPixelX_ = canvasArea.width / static_cast<float>(platform::Screen::width());
    canvasPerPixelY_ = canvasArea.height / static_cast<float>(platform::Screen::height());

    if (isMove) {
        // Must be set before the first Bind, which adds its listener to this relay.
        setUp_.relay = &Event_OnPointerEvent::Add(transform().parent()->gameObject());
        Bind(&Event_OnPointerEvent::OnPointerDownEvent, &JoysticksPanel::TouchStart);
        Bind(&Event_OnPointerEvent::OnPointerEventUpEvent, &JoysticksPanel::TouchEnd);
        Bind(&Event_OnPointerEvent::OnBeginDragEvent, &JoysticksPanel::OnParentPanelPointEnter);
        Bind(&Event_OnPointerEvent::OnDragEvent, &JoysticksPanel::OnDrag);
        Bind(&Event_OnPointerEvent::OnEndDragEvent, &JoysticksPanel::OnEndDrag);
        Bind(&Event_OnPointerEvent::OnPointerClickEvent, &JoysticksPanel::OnOnPointerClick);
    } else {
        setUp_.relay = &Event_OnPointerEvent::Add(gameObject());
        Bind(&Event_OnPointerEvent::OnPointerClickEvent, &JoysticksPanel::OnOnPointerClick);
        Bind(&Event_OnPointerEvent::OnBeginDragEvent, &JoysticksPanel::OnBeginDragEvent);
        Bind(&Event_OnPointerEvent::OnDragEvent, &JoysticksPanel::OnDrag);
        Bind(&Event_OnPointerEvent::OnEndDragEvent, &JoysticksPanel::OnEndDrag);
    }
}

void JoysticksPanel::Bind(PointerCallback Event_OnPointerEvent::*field, Handler handler) {
    // The entry captures this, so it must leave the relay before the panel is gone; the same entry
    // goes into the bindings for OnDestroy to remove.
    PointerCallback::Entry listener([this, handler](const PointerEventData& e) { (this->*handler)(e); });
    (setUp_.relay.get()->*field).Add(listener);
    setUp_.bindings.push_back({field, listener});
}

void JoysticksPanel::OnDestroy() {
    Event_OnPointerEvent* relay = setUp_.relay.get();
    if (!relay) return;  // gone with its object: nothing to take back
    for (const Binding& b : setUp_.bindings) (relay->*b.field).Remove(b.listener);
    setUp_.bindings.clear();
}

void JoysticksPanel::TransfomToCanvasPos(RectTransform& rect) const {
    const platform::Vector3 pointer = platform::Input::mousePosition();
    rect.SetAnchoredPosition({pointer.x * canvasPerPixelX_, pointer.y * canvasPerPixelY_});
}

void JoysticksPanel::TouchStart(const PointerEventData&) {
    // All three rectangles meet at the pointer, so the knob starts out on the base.
    TransfomToCanvasPos(*rectTransform);
    TransfomToCanvasPos(*handlerbarRect);
    TransfomToCanvasPos(*barRect);
    OnTouchStart.Invoke(true);
}

void JoysticksPanel::TouchEnd(const PointerEventData&) { OnTouchStart.Invoke(false); }

void JoysticksPanel::OnParentPanelPointEnter(const PointerEventData&) {
    if (isMove) TransfomToCanvasPos(*rectTransform);
    BeginJoysticks.Invoke(true);
    isEnter = true;
}

void JoysticksPanel::OnBeginDragEvent(const PointerEventData&) { BeginJoysticks.Invoke(true); }

void JoysticksPanel::OnOnPointerClick(const PointerEventData& e) { OnPointEnter.Invoke(e); }

void JoysticksPanel::OnDrag(const PointerEventData& e) {
    RectTransform& base = *rectTransform;
    RectTransform& marker = *handlerbarRect;
    RectTransform& knob = *barRect;
    const Vector2 d = Vector2(marker.transform().localPosition() - base.transform().localPosition());
    const float angle = StickAngle::ClockwiseFromUp(d);

    TransfomToCanvasPos(marker);
    // Caps the knob's distance from the base: with a panel radius of 100, a finger 250 away leaves
    // the knob at 100.
    const float w = std::min(glm::distance(marker.anchoredPosition(), base.anchoredPosition()), panelRadius_);
    const float radians = angle * 0.017453292f;
    // Sine gives x and cosine gives y because the angle runs clockwise from up: 90 degrees with w
    // = 50 moves the knob by (50, 0).
    knob.SetAnchoredPosition(base.anchoredPosition() + w * Vector2(std::sin(radians), std::cos(radians)));

    angle_ = angle;
    horizontal_ = (knob.transform().localPosition().x - base.transform().localPosition().x) / panelRadius_;
    vertical_ = (knob.transform().localPosition().y - base.transform().localPosition().y) / panelRadius_;

    UpdateAngle.Invoke(angle_);
    UpdateVertical.Invoke(vertical_);
    UpdateHorizontal.Invoke(horizontal_);
    UpdateDir.Invoke(d);
    UpdateDrag.Invoke(e.delta);
}

void JoysticksPanel::OnEndDrag(const PointerEventData&) {
    // Local zero is the rest place of marker and knob when the base stays put; with isMove the
    // anchored positions set below replace it.
    for (RectTransform* r : {handlerbarRect.get(), barRect.get()})
        r->transform().SetLocalPosition({0.f, 0.f, 0.f});
    // Only the axes return to zero: the angle keeps its last value, and UpdateAngle is not sent.
    horizontal_ = 0.f;
    vertical_ = 0.f;
    if (isMove)
        for (RectTransform* r : {rectTransform.get(), handlerbarRect.get(), barRect.get()})
            r->SetAnchoredPosition({panelOriginPos_.x, panelOriginPos_.y});
    isEnter = false;
    UpdateVertical.Invoke(0.f);
    UpdateHorizontal.Invoke(0.f);
    BeginJoysticks.Invoke(false);
}

void JoysticksPanel::VisitRefs(platform::RefVisitor& v) {
    v(handlerbarRect);
    v(barRect);
    v(rectTransform);
    v(mainCanvas);
}

}  // namespace game
