/*
 * Makes the template object for a kind of monster and the animation state machine that monsters
 * share. Build puts navigation, collision and the Monster component on an unscaled root, then
 * nests Body, which carries the size, and Model, which carries the animator and the visible parts.
 * The clips move and squash Model locally, while the agent moves the root. The controller and the
 * meshes are made on first use and reused by later templates.
 */
#include "game/content/MonsterBuilder.h"

#include "game/world/GameTexts.h"
#include "game/world/Monster.h"
#include "game/world/aniState.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vector3;

// The mesh is shared, not copied; parts differ by their material and transform.
GameObject& Part(const char* name, platform::Transform& parent, const std::shared_ptr<platform::Mesh>& mesh,
                 const platform::Color& color, const Vector3& position) {
    GameObject& part = GameObject::Create(name, &parent);
    part.transform().SetLocalPosition(position);
    part.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
    part.AddComponent<platform::MeshRenderer>(std::vector<platform::Material>{{name, color}});
    return part;
}

std::shared_ptr<platform::AnimationClip> Clip(const char* name, float length, bool loop) {
    return std::make_shared<platform::AnimationClip>(name, length, loop);
}

// States come before transitions, because a transition is given by the indices that AddState
// returns.
std::shared_ptr<const platform::AnimatorController> MakeController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddFloat(texts::moveParam);
    controller->AddTrigger(texts::attackTrigger);
    controller->AddTrigger(texts::dieTrigger);
    controller->AddTrigger(texts::winTrigger);

    // The looping clips with keys begin and end on the same value, so the repeat shows no jump.
    auto walk = Clip("Walk", 0.4f, true);
    walk->localPosition.AddKey(0.f, Vector3(0.f));
    walk->localPosition.AddKey(0.2f, Vector3(0.f, 0.08f, 0.f));
    walk->localPosition.AddKey(0.4f, Vector3(0.f));
    auto attack = Clip("Attack", 0.6f, false);
    attack->localPosition.AddKey(0.f, Vector3(0.f));
    // The lunge peaks at the moment of the hit event, halfway through the 0.6 s clip. kHitTime has
    // to stay between 0 and 0.6, or this key and the event fall outside the clip.
    attack->localPosition.AddKey(MonsterBuilder::kHitTime, Vector3(0.f, 0.f, 0.3f));
    attack->localPosition.AddKey(0.6f, Vector3(0.f));
    attack->AddEvent(MonsterBuilder::kHitTime, texts::aniCallEvent);
    auto die = Clip("Die", 0.5f, false);
    die->localScale.AddKey(0.f, Vector3(1.f));
    die->localScale.AddKey(0.5f, Vector3(1.3f, 0.15f, 1.3f));
    auto cheer = Clip("Cheer", 0.5f, true);
    cheer->localPosition.AddKey(0.f, Vector3(0.f));
    cheer->localPosition.AddKey(0.25f, Vector3(0.f, 0.4f, 0.f));
    cheer->localPosition.AddKey(0.5f, Vector3(0.f));

    const int idleState = controller->AddState("Idle", Clip("Idle", 1.f, true));
    const int walkState = controller->AddState("Walk", walk);
    const int attackState = controller->AddState("Attack", attack);
    const int dieState = controller->AddState("Die", die);
    const int cheerState = controller->AddState("Cheer", cheer);
    constexpr int any = platform::AnimatorController::kAnyState;
    // Death and victory can interrupt any state. Die and Cheer have no transition back to Idle, so
    // a monster leaves them only through these two triggers.
    controller->AddTransition(any, dieState).WhenTrigger(texts::dieTrigger);
    controller->AddTransition(any, cheerState).WhenTrigger(texts::winTrigger);
    // Attack is not among the sources, so a trigger raised during an attack does not restart the
    // running clip.
    for (const int from : {idleState, walkState})
        controller->AddTransition(from, attackState).WhenTrigger(texts::attackTrigger);
    // At exactly 0.5 neither condition holds and the monster keeps its current state.
    controller->AddTransition(idleState, walkState).WhenGreater(texts::moveParam, 0.5f);
    controller->AddTransition(walkState, idleState).WhenLess(texts::moveParam, 0.5f);
    // Goes to Idle even for a moving monster, which the move parameter then takes on to Walk.
    controller->AddTransition(attackState, idleState).AfterExitTime(1.f);
    return controller;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> MonsterBuilder::Controller() {
    // Built on the first call and then handed out again; const, because its users share one
    // instance.
    static const std::shared_ptr<const platform::AnimatorController> controller = MakeController();
    return controller;
}

std::unique_ptr<GameObject> MonsterBuilder::Build(const std::string& id, const platform::Color& color,
                                                  float size) {
    static const auto body = platform::PrimitiveMesh::Capsule(0.35f, 1.f);
    static const auto ball = platform::PrimitiveMesh::Sphere(0.5f, 16, 10);

    // `id` goes into the object's name and nowhere else here. `size` is used as passed, so the
    // caller has to keep it in range.
    auto root = GameObject::CreateTemplate("Monster_" + id);
    root->setTag(texts::monsterTag);
    auto& agent = root->AddComponent<platform::NavMeshAgent>();
    agent.SetSpeed(kSpeed);
    agent.SetRadius(kAgentRadius);
    agent.SetHeight(1.5f * size);
    agent.SetAngularSpeed(360.f);
    agent.SetStoppingDistance(0.2f);
    // Off until the monster first walks, so that copies that never fight (the miniature in a
    // box) never join the crowd.
    agent.SetEnabled(false);
    auto& collider = root->AddComponent<platform::CapsuleCollider>();
    // The root is not scaled, so the collider is sized by hand. Its centre lies at half its
    // height, which puts the foot at the root's origin: size 2 gives height 2.8 and centre 1.4.
    collider.SetRadius(0.35f * size);
    collider.SetHeight(1.4f * size);
    collider.SetCenter(Vector3(0.f, 0.7f * size, 0.f));

    // The size needs an object of its own, because the Die clip writes Model's local scale and
    // would overwrite it. At size 2 the flattened pose ends at 0.15 * 2 = 0.3 of the unscaled
    // height.
    GameObject& scaled = GameObject::Create("Body", &root->transform());
    scaled.transform().SetLocalScale(Vector3(size));
    GameObject& model = GameObject::Create("Model", &scaled.transform());
    auto& animator = model.AddComponent<platform::Animator>(Controller());
    animator.applyRootMotion = false;
    auto& relay = model.AddComponent<aniState>();
    relay.anitor = &animator;
    Part("Torso", model.transform(), body, color, Vector3(0.f, 0.5f, 0.f));
    GameObject& head = Part("Head", model.transform(), ball, color, Vector3(0.f, 1.15f, 0.f));
    head.transform().SetLocalScale(Vector3(0.6f));
    for (const float side : {-0.12f, 0.12f}) {
        GameObject& eye =
            Part("Eye", model.transform(), ball, platform::Color::White(), Vector3(side, 1.22f, 0.25f));
        eye.transform().SetLocalScale(Vector3(0.14f));
        // A child of the eye, so its numbers are in the eye's scale: the offset of 0.35 becomes
        // 0.35 * 0.14 = 0.049 in the model.
        GameObject& pupil =
            Part("Pupil", eye.transform(), ball, platform::Color::Black(), Vector3(0.f, 0.f, 0.35f));
        pupil.transform().SetLocalScale(Vector3(0.5f));
    }

    GameObject& barPoint = GameObject::Create("UINode", &root->transform());
    // Sits on the root, so the clips do not shake the bar. At size 2 it is 3.4 up, above the
    // collider's top at 2.8.
    barPoint.transform().SetLocalPosition(Vector3(0.f, 1.7f * size, 0.f));

    auto& monster = root->AddComponent<Monster>();
    monster.nav = &agent;
    monster.ani = &relay;
    monster.col = &collider;
    monster.UINode = &barPoint.transform();
    return root;
}

}  // namespace game
