#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"

namespace platform {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace platform

namespace game {

/// The box held in the hand: empty (the capture tool, never thrown) or holding a monster,
/// shown as a tinted box with a miniature of it inside. A thrown box that touches the ground
/// releases its monster where a downward ray meets the ground and is destroyed; touching
/// anything else, or nothing for 3 s, sends it back into the hand.
class Box final : public platform::Behaviour {
public:
    /// Speed change of a throw along the view per unit of mass. [Units: N·s]
    static constexpr float kThrowImpulse = 15.f;
    /// A thrown box that touched nothing flies back after this long. [Units: s]
    static constexpr float kThrowTimeout = 3.f;

    /// The box model; its second material is tinted with the monster's colour.
    platform::Ref<platform::MeshRenderer> meshRenderer;
    /// Holds the miniature monster.
    platform::Ref<platform::Transform> monsterNode;
    /// Kinematic while held, dynamic while flying.
    platform::Ref<platform::Rigidbody> rg;
    /// Enabled only while flying.
    platform::Ref<platform::Collider> col;
    /// The monster row's ID; empty for an empty box.
    std::string monsterID;
    /// The box slot of the saved record the box came from.
    std::int32_t index = 0;
    /// The part of the model the hold shake scales.
    platform::Ref<platform::Transform> shakeNode;
    /// Cleared by a ground contact, set again when that contact's downward ray found no ground.
    bool canLand = true;
    /// From the throw until the box is back in the hand.
    bool isThrowing = false;

    /// Dresses the box as empty (`id` empty: white, 70 % opaque) or as holding the monster
    /// of row `id` (its colour and a miniature at a tenth of its size), held in the hand.
    void SetState(const std::string& id, std::int32_t index);
    /// Stops the hold shake; `can` starts it again, without end.
    void SetShake(bool can);
    /// Throws the box along `dir` (unit, world space) once; nothing while it is thrown.
    void ThrowIt(const platform::Vector3& dir);
    /// Cancels the throw timeout and flies the box back into the hand.
    void BackToPlayer();
    /// The throw timeout: back to the hand.
    void OnThrowTimeout() { BackToPlayer(); }
    /// The flight back is over: held again, shaking while the finger is down.
    void OnBackInHand();

    // See Behaviour. A thrown box lands on the ground or flies back from anything else.
    void OnCollisionEnter(const platform::Collision& collision) override;
    void VisitRefs(platform::RefVisitor& v) override;

private:
    /// Held: no physics and no contacts.
    void Hold();
    /// Releases the monster where a downward ray from the box meets the ground; false when the
    /// ray finds no ground (or the box's monster is not in the table).
    bool Land();
};

}  // namespace game
