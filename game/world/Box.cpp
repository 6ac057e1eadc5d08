/*
 * Runs the life of a box between hand and field. SetState dresses it, ThrowIt hands it over to
 * physics, and a contact or the timeout decides how the flight ends. A ground contact goes through
 * Land, which turns the box into a monster on the current map; the other endings go through
 * BackToPlayer, whose tween finishes in OnBackInHand. isThrowing spans the whole trip, and Hold
 * switches physics off whenever the box belongs to the hand.
 */
#include "game/world/Box.h"

#include "game/world/AudioManager.h"
#include "game/world/ExtendFun.h"
#include "game/world/GameManager.h"
#include "game/world/GameScreens.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "game/world/Map.h"
#include "game/world/Monster.h"
#include "game/world/Player.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/RefVisitor.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

/// The empty box: white, 70 % opaque.
constexpr platform::Color kEmptyTint{1.f, 1.f, 1.f, 0.7f};
/// The miniature's scale in the box.
constexpr float kMiniatureScale = 0.1f;
/// Spin of a thrown box about the world x axis. [Units: rad/s]
const platform::Vector3 kThrowSpin{10.f, 0.f, 0.f};
/// The flight back: its time [Units: s] and the height of its one hop [Units: m].
constexpr float kBackTime = 0.3f;
constexpr float kBackJumpPower = 2.f;

Player& ThePlayer() { return *GameSet::instance().gameManager->player; }

// Looks up a monster row and logs a miss, with `what` naming the step that asked. Callers must
// handle nullptr.
const MonsterConfig* FindRow(const std::string& id, const char* what) {
    const MonsterConfig* row = GameSet::instance().matter->GetMonsterData(id);
    if (!row)
        platform::Log::Error("Box " + std::string(what) + ": the monster table has no \"" + id + "\"", "Box");
    return row;
}

}  // namespace

void Box::VisitRefs(platform::RefVisitor& v) {
    v(meshRenderer);
    v(monsterNode);
    v(rg);
    v(col);
    v(shakeNode);
}

void Box::Hold() {
    rg->SetIsKinematic(true);
    col->SetEnabled(false);
}

void Box::SetState(const std::string& id, std::int32_t slot) {
    Hold();
    monsterID = id;
    index = slot;
    // Removes the miniature of the previous dressing, so that two never share the node.
    GameManager::CleanNode(*monsterNode);
    platform::Color& tint = meshRenderer->materials.at(1).color;
    if (id.empty()) {
        tint = kEmptyTint;
        return;
    }
    // An ID the table does not know keeps its slot but shows no monster.
    const MonsterConfig* row = FindRow(id, "dressing");
    // The tint also stays as it was, since it is set only from a found row.
    if (!row) return;
    tint = row->color;
    Monster& miniature = platform::Instantiate(*row->monster, monsterNode.get());
    platform::Transform& t = miniature.transform();
    t.SetLocalPosition(platform::axis::zero);
    t.SetLocalEulerAngles(platform::axis::zero);
    t.SetLocalScale(platform::Vector3(kMiniatureScale));
    // Only the Monster component is switched off; the object itself stays active.
    miniature.SetEnabled(false);
    // Nor does it touch anything: its body would join the box's and the beam would find it.
    for (platform::Collider* c : miniature.gameObject().GetComponentsInChildren<platform::Collider>())
        c->SetEnabled(false);
}

void Box::SetShake(bool can) {
    // Killing first keeps repeated calls from stacking endless shakes on the node.
    platform::tween::Kill(*shakeNode);
    if (!can) return;
    platform::tween::ShakeScale(*shakeNode, 0.1f, 0.15f, {.vibrato = 10, .randomness = 90.f, .fadeOut = true})
        .SetLoops(platform::Tween::kLoopsWithoutEnd);
}

void Box::ThrowIt(const platform::Vector3& dir) {
    // The flag stays set during the flight back too, so a new throw is accepted only after
    // OnBackInHand.
    if (isThrowing) return;
    isThrowing = true;
    SetShake(false);
    // The body must be dynamic before the impulse and spin below, because a kinematic one does not
    // respond to forces.
    rg->SetIsKinematic(false);
    col->SetEnabled(true);
    // Leaves the hand for the player's own parent at the same world pose, so the flying box no
    // longer follows the hand.
    transform().SetParent(ThePlayer().transform().parent(), true);
    rg->AddForce(dir * kThrowImpulse, platform::ForceMode::Impulse);
    rg->SetAngularVelocity(kThrowSpin);
    // The box hosts the call, so BackToPlayer's StopAllCoroutines or the box's destruction drops
    // it.
    ExtendFun::DelayDoSecond(*this, kThrowTimeout, [this] { OnThrowTimeout(); });
}

void Box::OnCollisionEnter(const platform::Collision& collision) {
    if (!collision.gameObject->CompareTag(texts::groundTag)) {
        BackToPlayer();
        return;
    }
    // A second ground contact of the same flight comes after the monster was released.
    if (!canLand) return;
    canLand = false;
    if (Land()) return;
    // The box survives a failed landing, so its next throw must be able to land again.
    canLand = true;
    BackToPlayer();
}

bool Box::Land() {
    platform::RaycastHit hit;
    const platform::Ray down(transform().position(), {0.f, -1.f, 0.f});
    // Both checks that can fail come before anything is created or changed, so a false return
    // leaves nothing to undo.
    if (!platform::Physics::Raycast(down, hit, platform::mathf::kInfinity,
                                    platform::LayerMask::GetMask({texts::groundTag})))
        return false;
    const MonsterConfig* row = FindRow(monsterID, "landing");
    if (!row) return false;
    GameSet& set = GameSet::instance();
    GameManager& gm = *set.gameManager;
    Map& map = *gm.nowMap;
    Monster& m = platform::Instantiate(*row->monster, map.monsterNode.get());
    map.AddPlayerMonster(m);
    m.SetConfig(*row, index);
    // From here on only locals are used, not the box's own members.
    platform::Destroy(gameObject());
    ThePlayer().usingBox = nullptr;
    m.transform().SetPosition(hit.point);
    platform::Instantiate(*set.matter->BornMonsterEff, hit.point, platform::rotation::identity);
    set.audioManager->PlayAudio(set.matter->BornMonsterAudio);
    gm.CameraShake(1.f, 0.3f);
    // The bar is rebuilt from the record and the field, so this waits until the monster has joined
    // the map.
    gm.screens->SetBoxBarState(false);
    set.Shake(AllShake::tips);
    return true;
}

void Box::BackToPlayer() {
    // Without this the timeout of the current throw could start a second flight back.
    StopAllCoroutines();
    Hold();
    platform::Transform& t = transform();
    platform::tween::Kill(t);
    // Keeps the world pose, so the tweens below start where the box is and end at the hand's
    // origin.
    t.SetParent(ThePlayer().boxNode.get(), true);
    platform::tween::LocalRotate(t, platform::axis::zero, kBackTime);
    // Both tweens last 0.3 s; only the jump reports completion.
    platform::tween::LocalJump(t, platform::axis::zero, kBackJumpPower, 1, kBackTime).OnComplete([this] {
        OnBackInHand();
    });
}

void Box::OnBackInHand() {
    isThrowing = false;
    SetShake(ThePlayer().touchIsOn);
}

}  // namespace game
