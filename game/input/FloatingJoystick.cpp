/*
 * Moves the stick's background under the finger on a press and hides it on release and at start.
 */
#include "game/input/FloatingJoystick.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

void FloatingJoystick::Start() {
    Joystick::Start();
    background->gameObject().SetActive(false);
}

void FloatingJoystick::OnPointerDown(const platform::PointerEventData& e) {
    // Must precede the base call, which measures the input from the background's position.
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(e.position));
    background->gameObject().SetActive(true);
    Joystick::OnPointerDown(e);
}

void FloatingJoystick::OnPointerUp(const platform::PointerEventData& e) {
    background->gameObject().SetActive(false);
    Joystick::OnPointerUp(e);
}

}  // namespace game
