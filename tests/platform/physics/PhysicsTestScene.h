#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace platform::test {

/// Remembers the contact begins its object receives.
class ContactRecorder final : public Behaviour {
public:
    void OnCollisionEnter(const Collision& collision) override {
        others.push_back(collision.gameObject->name());
        contacts = collision.contacts;
        otherBody = collision.rigidbody;
    }

    std::vector<std::string> others;
    std::vector<ContactPoint> contacts;
    Rigidbody* otherBody = nullptr;
};

/// A static 20 × 1 × 20 slab whose top is at height 0.
inline GameObject& MakeGround(const std::string& name = "Ground") {
    GameObject& ground = GameObject::Create(name);
    ground.transform().SetPosition({0.f, -0.5f, 0.f});
    ground.AddComponent<BoxCollider>().SetSize({20.f, 1.f, 20.f});
    return ground;
}

/// A unit box with a body at `position`.
inline GameObject& MakeBox(const Vector3& position, const std::string& name = "Box") {
    GameObject& box = GameObject::Create(name);
    box.transform().SetPosition(position);
    box.AddComponent<BoxCollider>();
    box.AddComponent<Rigidbody>();
    return box;
}

}  // namespace platform::test
