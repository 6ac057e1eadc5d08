/*
 * Returns the object's existing pointer relay or adds one, so repeated calls share a single
 * relay's callbacks.
 */
#include "game/input/Event_OnPointerEvent.h"

#include "platform/core/GameObject.h"

namespace game {

Event_OnPointerEvent& Event_OnPointerEvent::Add(platform::GameObject& object) {
    if (auto* relay = object.GetComponent<Event_OnPointerEvent>()) return *relay;
    return object.AddComponent<Event_OnPointerEvent>();
}

}  // namespace game
