/*
 * Lets presses and clicks through only while the button is interactable, and shows a press by
 * tinting a graphic.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

bool Button::IsInteractable() const { return interactable && AlphaGroup::AllowsInteraction(gameObject()); }

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

// Has no IsInteractable check, so a button switched off during a press still loses its tint on
// release.
void Button::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() { SetPressed(false); }

void Button::SetPressed(bool pressed) {
    Graphic* graphic = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
    if (graphic) graphic->SetTint(pressed ? pressedTint : Color::White());
}

}  // namespace platform
