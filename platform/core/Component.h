#pragma once

#include <memory>
#include <typeinfo>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVisitor.h"

namespace platform {

class Behaviour;
class GameObject;
class RefVisitor;
class Transform;

/// Something a game object carries. The object owns it; it is made by
/// GameObject::AddComponent and copied (with its object) by Instantiate, through its copy
/// constructor: a component that holds engine resources gives itself a copy constructor that
/// leaves them behind.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), exactType_(other.exactType_) {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    template <class T>
    T* GetComponent() const;

    /// Points every handle this component holds through `visitor`. Override it when the
    /// component holds handles, so that copies of a tree refer to the copy.
    virtual void VisitRefs(RefVisitor&) {}
    /// This component as a behaviour, or nullptr: the engine's cheap type test.
    virtual Behaviour* AsBehaviour() { return nullptr; }

private:
    friend class GameObject;
    friend class ObjectCloner;
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    CloneFn clone_ = nullptr;
    const std::type_info* exactType_ = nullptr;  // the type AddComponent made: a cheap look-up key
};

}  // namespace platform
