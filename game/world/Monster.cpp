/*
 * Drives one monster of either side from spawn to death. SetConfig fills it from a table row, then
 * each physics step picks a target, chases it and, within reach, starts the attack animation.
 * Damage is not dealt there: the animation calls back into OnAttackHit, which passes the blow to
 * the target's HitMe, and a fatal one goes on to Die and, for an enemy, to the map's check for a
 * cleared part. The hub's isGameRunning gates both the movement and the blows.
 */
#include "game/world/Monster.h"

#include "game/world/AudioManager.h"
#include "game/world/GameManager.h"
#include "game/world/GameScreens.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "game/world/HitPointBar.h"
#include "game/world/Map.h"
#include "game/world/Matter.h"
#include "game/world/MonsterConfig.h"
#include "game/world/Player.h"
#include "game/world/aniState.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectPool.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

// Hashed once: the animator is set every physics step.
const int kMoveHash = platform::Animator::StringToHash(texts::moveParam);
const int kAttackHash = platform::Animator::StringToHash(texts::attackTrigger);
const int kDieHash = platform::Animator::StringToHash(texts::dieTrigger);
const int kWinHash = platform::Animator::StringToHash(texts::winTrigger);

/// The first living monster of the list, replaced only by a strictly closer one.
Monster* Nearest(const std::vector<platform::Ref<Monster>>& list, const platform::Vector3& from) {
    Monster* best = nullptr;
    float bestDistance = 0.f;
    for (const platform::Ref<Monster>& ref : list) {
        Monster* m = ref.get();
        // A destroyed monster reads as null and a dead one may still be listed, so both are
        // skipped; the result is null when nobody lives.
        if (!m || m->isDie) continue;
        const float d = glm::distance(from, m->transform().position());
        if (!best || d < bestDistance) {
            best = m;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

void Monster::SetConfig(const MonsterConfig& config, std::int32_t side) {
    isDie = false;
    monsterID = config.ID;
    index = side;
    attackPower = config.power;
    life = maxLife = config.lifeNum;
    attackCooldown = config.atkCD;
    GameSet& set = GameSet::instance();
    // An earlier bar must already be gone through DeleBar, which Die calls, because lifeBar is
    // simply overwritten here.
    lifeBar = &platform::Instantiate(*set.matter->lifeBarUI, set.gameManager->lifeBarNode.get());
    lifeBar->SetUIState(isEnemy());
    // The callback captures this directly, so it must not be run after the monster is gone.
    ani->AniCall = [this] { OnAttackHit(); };
}

void Monster::Update() {
    HitPointBar* bar = lifeBar.get();
    const platform::Camera* camera = platform::Camera::main();
    // There is no bar after death, and without a main camera there is no screen point to put it
    // at.
    if (!bar || !camera) return;
    bar->transform().SetPosition(camera->WorldToScreenPoint(UINode->position()));
}

void Monster::SetMoving(bool moving) { ani->anitor->SetFloat(kMoveHash, moving ? 1.f : 0.f); }

void Monster::FixedUpdate() {
    if (!GameSet::instance().isGameRunning || isDie) {
        SetMoving(false);
        // The agent is switched off so that it stops steering a dead monster or one whose level
        // has ended; Chase switches it on again.
        nav->SetEnabled(false);
        return;
    }
    if (Monster* target = atkTarget.get()) {
        const bool onMesh = Chase(target->transform().position());
        // Chase runs before this test, so a dead or unreachable target is dropped at the end of
        // the step and a new one is sought in the next.
        if (target->isDie || !onMesh) atkTarget = nullptr;
        return;
    }
    SetMoving(false);
    const Map& map = *GameSet::instance().gameManager->nowMap;
    const platform::Vector3 position = transform().position();
    // A target chosen here is first chased in the next step. An enemy without one chases the
    // player and leaves atkTarget null, so it searches again each step and OnAttackHit knows to
    // strike the player. A player's monster without one stands still.
    if (!isEnemy()) {
        atkTarget = Nearest(map.allEnemyMonster, position);
    } else if (Monster* nearest = Nearest(map.allPlayerMonster, position)) {
        atkTarget = nearest;
    } else {
        // No player's monster lives: the enemy goes for the player.
        Chase(GameSet::instance().gameManager->player->transform().position());
    }
}

bool Monster::Chase(const platform::Vector3& target) {
    platform::NavMeshHit hit;
    const bool onMesh =
        platform::NavMesh::SamplePosition(target, hit, kTargetMeshReach, platform::NavMesh::kAllAreas);
    if (glm::distance(transform().position(), target) > kAttackReach) {
        SetMoving(true);
        nav->SetEnabled(true);
        // When no mesh point lies near the target, the agent keeps its previous destination.
        if (onMesh) nav->SetDestination(hit.position);
    } else {
        // This runs on every step within reach, so the new turn takes over from the one held in
        // faceTween_.
        faceTween_ = platform::tween::LookAt(transform(), target, kFaceTime).TakeOver(faceTween_);
        AttackStep();
    }
    return onMesh;
}

void Monster::AttackStep() {
    SetMoving(false);
    nav->SetEnabled(true);
    // The agent stays enabled but is sent to where it already stands, which halts it.
    nav->SetDestination(transform().position());
    // The timer counts down only in steps spent within reach. With a cooldown of 0.05 and steps of
    // 0.02 it goes 0.03, 0.01, -0.01, and the fourth step attacks again.
    if (attackTimer > 0.f) {
        attackTimer -= platform::Time::deltaTime();
        return;
    }
    attackTimer = attackCooldown;
    ani->anitor->SetTrigger(kAttackHash);
}

void Monster::OnAttackHit() {
    GameSet& set = GameSet::instance();
    // A hit whose animation ends after the level has ended does not count: it would show the
    // game-over screen a second time.
    if (!set.isGameRunning) return;
    const platform::Vector3 position = transform().position();
    if (Monster* target = atkTarget.get()) {
        // Reach is measured again because the target may have moved since the animation began; a
        // miss shows no effect either.
        if (glm::distance(position, target->transform().position()) >= kAttackReach) return;
        // The player's monsters hit twice as hard: a power of 5 deals 10 from them and 5 from an
        // enemy.
        target->HitMe(attackPower * (isEnemy() ? 1 : 2));
    } else {
        Player* player = set.gameManager->player.get();
        if (!isEnemy() || !player || glm::distance(position, player->transform().position()) >= kAttackReach)
            return;
        player->HitMe();
    }
    platform::EffectPool::Current().Take(*set.matter->HitEff, position, transform().rotation());
}

void Monster::HitMe(std::int32_t hitPower) {
    if (isDie) return;
    GameSet& set = GameSet::instance();
    const auto& fight = set.matter->FightAudio;
    set.audioManager->PlayAudio(fight[platform::Random::Shared().Range(0, static_cast<int>(fight.size()))]);
    // With life 10, a hit of 4 leaves 6, while a hit of 10 or more goes on to set life to 0, so it
    // never drops below zero.
    if (hitPower < life) {
        life -= hitPower;
        SetLifeBar();
        return;
    }
    life = 0;
    Die(false);
    set.audioManager->PlayAudio(set.matter->MonsterDieAudio);
}

// The casts keep the fraction, as 3 of 4 must give 0.75 and not 0, and the float argument selects
// the overload that takes a share instead of a side.
void Monster::SetLifeBar() { lifeBar->SetUIState(static_cast<float>(life) / static_cast<float>(maxLife)); }

void Monster::Die(bool Hide) {
    // Must be set before the map is asked below, or this monster would still count as living and
    // hold the part back.
    isDie = true;
    DeleBar();
    col->SetEnabled(false);
    if (Hide)
        gameObject().SetActive(false);
    else
        ani->anitor->SetTrigger(kDieHash);
    GameManager& manager = *GameSet::instance().gameManager;
    // An enemy that dies hidden skips the check here; Map::RemoveEnemyMonster makes it when an
    // enemy is taken off the list.
    if (!isEnemy())
        manager.screens->SetBoxBarState(false);
    else if (!Hide)
        manager.nowMap->CheckCanNextLevel();
}

void Monster::DeleBar() {
    // Calling this again does nothing, which Map::OnDestroy relies on when it goes through
    // monsters that have already died.
    if (HitPointBar* bar = lifeBar.get()) platform::Destroy(bar->gameObject());
    lifeBar = nullptr;
}

void Monster::Win() { ani->anitor->SetTrigger(kWinHash); }

void Monster::VisitRefs(platform::RefVisitor& visitor) {
    visitor(nav);
    visitor(ani);
    visitor(col);
    visitor(UINode);
    visitor(lifeBar);
    visitor(atkTarget);
}

}  // namespace game
