#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

/// Delivery of one pointer event to the handlers of an object: every running Behaviour of the
/// object that implements the handler interface gets it, in component order.
class PointerDispatch {
public:
    template <class Handler>
    static bool Handles(const GameObject& object) {
        for (const auto& c : object.components())
            if (IsRunningHandler<Handler>(c.get())) return true;
        return false;
    }

    /// The nearest object from `from` up to its root that handles the event, or nullptr.
    template <class Handler>
    static GameObject* FindHandler(GameObject* from) {
        for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
            if (Handles<Handler>(t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    /// Sends the event to the object's handlers; false when it has none. A handler may
    /// deactivate or destroy others: each is checked again just before its call.
    template <class Handler>
    static bool Execute(GameObject* object, void (Handler::*event)(const PointerEventData&),
                        const PointerEventData& data) {
        if (!object) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : object->components())
            if (IsRunningHandler<Handler>(c.get())) targets.emplace_back(c.get());
        for (const Ref<Component>& target : targets) {
            Component* c = target.get();
            if (IsRunningHandler<Handler>(c)) (dynamic_cast<Handler*>(c)->*event)(data);
        }
        return !targets.empty();
    }

private:
    template <class Handler>
    static bool IsRunningHandler(Component* c) {
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        return behaviour && behaviour->isActiveAndEnabled() && dynamic_cast<Handler*>(c);
    }
};

}  // namespace platform
