#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Callback.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class GameObject;
}

namespace game {

/// Callback of one pointer event, with the event.
using PointerCallback = platform::Callback<const platform::PointerEventData&>;

/// Relay of the pointer events of a UI object: each of the eight events it receives is passed
/// to its callback field, so other code can listen to any UI object without deriving from it.
class Event_OnPointerEvent final : public platform::Behaviour,
                                   public platform::IPointerDownHandler,
                                   public platform::IPointerEnterHandler,
                                   public platform::IPointerUpHandler,
                                   public platform::IPointerExitHandler,
                                   public platform::IBeginDragHandler,
                                   public platform::IPointerClickHandler,
                                   public platform::IDragHandler,
                                   public platform::IEndDragHandler {
public:
    PointerCallback OnPointerDownEvent;
    PointerCallback OnPointerEventUpEvent;
    PointerCallback OnPointerEnterEvent;
    PointerCallback OnPointerEventExitEvent;
    PointerCallback OnBeginDragEvent;
    PointerCallback OnPointerClickEvent;
    PointerCallback OnDragEvent;
    PointerCallback OnEndDragEvent;

    /// The object's relay, added when it has none.
    static Event_OnPointerEvent& Add(platform::GameObject& object);

    // See the pointer handler interfaces
    void OnPointerDown(const platform::PointerEventData& e) override { OnPointerDownEvent.Invoke(e); }
    void OnPointerEnter(const platform::PointerEventData& e) override { OnPointerEnterEvent.Invoke(e); }
    void OnPointerUp(const platform::PointerEventData& e) override { OnPointerEventUpEvent.Invoke(e); }
    void OnPointerExit(const platform::PointerEventData& e) override { OnPointerEventExitEvent.Invoke(e); }
    void OnBeginDrag(const platform::PointerEventData& e) override { OnBeginDragEvent.Invoke(e); }
    void OnPointerClick(const platform::PointerEventData& e) override { OnPointerClickEvent.Invoke(e); }
    void OnDrag(const platform::PointerEventData& e) override { OnDragEvent.Invoke(e); }
    void OnEndDrag(const platform::PointerEventData& e) override { OnEndDragEvent.Invoke(e); }
};

}  // namespace game
