#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
class NavMeshAgent;
}  // namespace platform

namespace game {

class aniState;
class HitPointBar;
struct MonsterConfig;

/// A monster on the field: it walks over the navigation mesh to its target and fights it with
/// hit points, attack power and a cooldown, for the player's side (index >= 0, the box slot
/// it came from) or the enemy side (index -1).
class Monster final : public platform::Behaviour {
public:
    /// Distance within which a monster attacks instead of walking, and within which its hit
    /// lands (strictly). [Units: m]
    static constexpr float kAttackReach = 0.8f;
    /// How far from a target the navigation mesh is searched for its destination. [Units: m]
    static constexpr float kTargetMeshReach = 1.f;
    /// Seconds the monster takes to face its target.
    static constexpr float kFaceTime = 0.5f;

    platform::Ref<platform::NavMeshAgent> nav;
    /// The model's relay with its animator.
    platform::Ref<aniState> ani;
    /// Switched off at death.
    platform::Ref<platform::Collider> col;
    /// Point over which the hit-point bar is drawn.
    platform::Ref<platform::Transform> UINode;
    bool isDie = false;
    std::string monsterID;
    /// Side: the box slot index (>= 0) for the player's side, -1 for an enemy.
    std::int32_t index = 0;
    std::int32_t attackPower = 0;
    std::int32_t life = 0;
    /// [Units: s]
    float attackCooldown = 0.f;
    /// Time left until the next attack may start. [Units: s] [Limit: >= 0 at rest]
    float attackTimer = 0.f;
    std::int32_t maxLife = 0;
    /// This monster's bar; none once removed.
    platform::Ref<HitPointBar> lifeBar;
    /// The monster chased and attacked, or none.
    platform::Ref<Monster> atkTarget;

    /// Takes the row's numbers, makes the bar and binds the attack event; once per monster.
    void SetConfig(const MonsterConfig& config, std::int32_t index);
    void HitMe(std::int32_t hitPower);
    /// Dead; `Hide` (a capture) hides the body instead of playing the death.
    void Die(bool Hide);
    void DeleBar();
    void SetLifeBar();
    void Win();
    /// The attack animation's hit, run through ani's event.
    void OnAttackHit();

    void VisitRefs(platform::RefVisitor& visitor) override;
    /// Places the bar over UINode.
    void Update() override;
    /// Chooses, chases and attacks.
    void FixedUpdate() override;

private:
    bool isEnemy() const { return index == -1; }
    void SetMoving(bool moving);
    /// Walks towards `target`, or faces it and attacks once within reach; false when no
    /// navigation mesh lies within kTargetMeshReach of it.
    bool Chase(const platform::Vector3& target);
    /// Stands, and starts an attack once the cooldown has run out.
    void AttackStep();

    /// The newest look-at tween; each new one takes over from it, so one runs at a time.
    platform::Tween faceTween_;
};

}  // namespace game
