/*
 * Builds the player object with the camera and hand under it, and the box template that the hand
 * holds and throws. The hand's movement is data: three clips with position keys in a controller
 * that a float and a trigger drive, with an event in the throw clip that marks the release.
 * Component fields are filled with raw pointers to objects in the same hierarchy, so these are
 * valid only while that hierarchy lives.
 */
#include "game/content/HandBuilder.h"

#include <vector>

#include "game/content/ClipLibrary.h"
#include "game/world/Box.h"
#include "game/world/GameManager.h"
#include "game/world/GameTexts.h"
#include "game/world/Player.h"
#include "game/world/aniState.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMesh.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vector3;

/// Edge of the box. [Units: m]
constexpr float kBoxSize = 0.36f;
/// Where the hand rests under the view, and where the box sits on it. [Units: m]
const Vector3 kHandRest{0.25f, -0.32f, 0.6f};
// Lower and slightly nearer than the rest position; the idle clip and the end of the throw share
// it.
const Vector3 kHandLowered{0.25f, -0.5f, 0.55f};
// Relative to the hand, not the view, so the box follows the hand's animation.
const Vector3 kBoxOnHand{0.f, 0.12f, 0.1f};
const platform::Color kSkin{0.96f, 0.8f, 0.69f, 1.f};
const platform::Color kBoxRim{0.25f, 0.25f, 0.28f, 1.f};

/// Sub-mesh 0 is the dark rim round the middle, sub-mesh 1 the shell that gets the tint.
std::shared_ptr<platform::Mesh> BoxMesh() {
    // Built once, on the first call, and then shared by all boxes; a change to this mesh would
    // show on each of them.
    static const std::shared_ptr<platform::Mesh> mesh = [] {
        const auto cube = platform::PrimitiveMesh::Cube(1.f);
        // The order here fixes the sub-mesh numbers. The rim is 0.36 * 1.06 = 0.3816 m wide and
        // 0.36 * 0.2 = 0.072 m high, so it stands out about 0.011 m from the shell on each side
        // and is not hidden inside it.
        const platform::CombineInstance parts[] = {
            {cube.get(), platform::TRS(platform::axis::zero, platform::rotation::identity,
                                       {kBoxSize * 1.06f, kBoxSize * 0.2f, kBoxSize * 1.06f})},
            {cube.get(),
             platform::TRS(platform::axis::zero, platform::rotation::identity, Vector3(kBoxSize))},
        };
        auto combined = std::make_shared<platform::Mesh>("Box");
        // False keeps the parts as separate sub-meshes, so each can have its own material.
        combined->CombineMeshes(parts, false);
        return combined;
    }();
    return mesh;
}

/// Idle (lowered, empty hand), hold (raised) and throw (pull back, swing forward, release
/// through the event that reaches aniState::Call, back to rest).
std::shared_ptr<const platform::AnimatorController> HandController() {
    // One controller serves every hand; it is handed out as const because it is shared.
    static const std::shared_ptr<const platform::AnimatorController> controller = [] {
        auto c = std::make_shared<platform::AnimatorController>();
        c->AddFloat(texts::holdParam);
        c->AddTrigger(texts::throwTrigger);
        auto idle = std::make_shared<platform::AnimationClip>("HandIdle", 1.f, true);
        // A single key is a constant pose: the hand stays put for as long as the clip loops.
        idle->localPosition.AddKey(0.f, kHandLowered);
        auto hold = std::make_shared<platform::AnimationClip>("HandHold", 1.f, true);
        hold->localPosition.AddKey(0.f, kHandRest);
        auto toss = std::make_shared<platform::AnimationClip>("HandThrow", 0.5f, false);
        toss->localPosition.AddKey(0.f, kHandRest);
        // Relative to the rest position: up 0.1 and back 0.15 gives (0.25, -0.22, 0.45). The next
        // key swings forward to (0.25, -0.27, 0.85), a move of 0.4 m in 0.1 s.
        toss->localPosition.AddKey(0.15f, kHandRest + Vector3(0.f, 0.1f, -0.15f));
        toss->localPosition.AddKey(HandBuilder::kReleaseTime, kHandRest + Vector3(0.f, 0.05f, 0.25f));
        toss->localPosition.AddKey(0.5f, kHandLowered);
        // At the same time as the foremost key, so the box leaves the hand at the end of the
        // forward swing. Both use kReleaseTime and move together; it must stay between 0.15 and
        // 0.5 to keep the keys in order.
        toss->AddEvent(HandBuilder::kReleaseTime, texts::aniCallEvent);
        const int idleState = c->AddState("Idle", idle);
        const int holdState = c->AddState("Hold", hold);
        const int throwState = c->AddState("Throw", toss);
        // From any state, so a throw starts whether or not the hand has already been raised.
        c->AddTransition(platform::AnimatorController::kAnyState, throwState)
            .WhenTrigger(texts::throwTrigger);
        // Both tests are strict around 0.5: a value of exactly 0.5 changes nothing and the hand
        // stays in the state it has.
        c->AddTransition(idleState, holdState).WhenGreater(texts::holdParam, 0.5f);
        c->AddTransition(holdState, idleState).WhenLess(texts::holdParam, 0.5f);
        // An exit time of 1 is the full length of the clip, here 0.5 s. The last key is the idle
        // pose, so the change does not make the hand jump. If the hold value is above 0.5 by then,
        // idle leads straight on to hold.
        c->AddTransition(throwState, idleState).AfterExitTime(1.f);
        return c;
    }();
    return controller;
}

GameObject& Child(const char* name, platform::Transform& parent, const Vector3& localPosition) {
    GameObject& child = GameObject::Create(name, &parent);
    child.transform().SetLocalPosition(localPosition);
    return child;
}

/// The animated hand under the view; its relay carries the throw event to the player.
aniState& BuildHand(platform::Transform& view, Player& player) {
    GameObject& hand = Child("Hand", view, kHandRest);
    GameObject& palm = Child("Palm", hand.transform(), Vector3(0.f, 0.f, 0.f));
    // Only the palm is scaled. The same scale on the hand would also squash the box node, which is
    // the palm's sibling.
    palm.transform().SetLocalScale({0.16f, 0.06f, 0.2f});
    palm.AddComponent<platform::MeshFilter>().SetSharedMesh(platform::PrimitiveMesh::Cube(1.f));
    palm.AddComponent<platform::MeshRenderer>(std::vector<platform::Material>{{"Skin", kSkin}});
    player.boxNode = &Child("BoxNode", hand.transform(), kBoxOnHand).transform();

    auto& animator = hand.AddComponent<platform::Animator>(HandController());
    animator.applyRootMotion = false;
    // On the same object as the animator, which is where the clip's events are delivered.
    auto& relay = hand.AddComponent<aniState>();
    relay.anitor = &animator;
    return relay;
}

/// The capture beam: a thin looping stream along the view, off until the finger goes down.
platform::ParticleSystem& BuildBeam(platform::Transform& view) {
    // Starts at (0.25, -0.22, 0.8) under the view, a little above and ahead of the resting hand.
    GameObject& beam = Child("Beam", view, kHandRest + Vector3(0.f, 0.1f, 0.2f));
    // Set up while inactive, as an editor's object would be: it wakes with these settings.
    beam.SetActive(false);
    auto& effect = beam.AddComponent<platform::ParticleSystem>();
    // Without this the SetActive(true) below would start the beam at once.
    effect.playOnAwake = false;
    effect.loop = true;
    // 60 particles a second that live 0.6 s make about 36 in the air at a time, and at speed 25
    // each gets 25 * 0.6 = 15 units far.
    effect.emissionRate = 60.f;
    effect.startLifetime = 0.6f;
    effect.startSpeed = 25.f;
    effect.startSize = 0.08f;
    effect.coneAngle = 1.5f;
    effect.startColor = {0.45f, 0.9f, 1.f, 0.9f};
    beam.SetActive(true);
    return effect;
}

}  // namespace

Player& HandBuilder::BuildPlayer(GameManager& gm) {
    GameObject& root = GameObject::Create("Player");
    auto& player = root.AddComponent<Player>();

    GameObject& view = Child("View", root.transform(), {0.f, kViewHeight, 0.f});
    player.viewNode = &view.transform();
    GameObject& cameraObject = Child("Main Camera", view.transform(), platform::axis::zero);
    cameraObject.setTag(platform::Camera::kMainCameraTag);
    cameraObject.AddComponent<platform::Camera>().fieldOfView = Player::kZoomOutFieldOfView;
    cameraObject.AddComponent<platform::AudioListener>();

    // BuildHand also fills player.boxNode, and returns the relay for this field.
    player.ani = &BuildHand(view.transform(), player);
    platform::ParticleSystem& beam = BuildBeam(view.transform());
    player.lineEff = &beam;
    // The sound sits on the beam's own object, so it comes from where the beam starts.
    auto& sound = beam.gameObject().AddComponent<platform::AudioSource>();
    sound.loop = true;
    player.au = &sound;
    player.lineShooting = ClipLibrary::Make("beam");
    player.lineShootOn = ClipLibrary::Make("beamOn");

    gm.player = &player;
    gm.mainCam = &cameraObject.transform();
    return player;
}

std::unique_ptr<GameObject> HandBuilder::BuildBoxTemplate() {
    auto root = GameObject::CreateTemplate("Box");
    auto& body = root->AddComponent<platform::Rigidbody>();
    body.SetMass(1.f);
    body.SetDrag(0.05f);
    // A held box must follow the hand: a body left to physics would fall out of it, and an enabled
    // collider would push against what it touches. Whoever lets the box go has to undo both
    // settings.
    body.SetIsKinematic(true);
    auto& collider = root->AddComponent<platform::BoxCollider>();
    collider.SetSize(Vector3(kBoxSize));
    collider.SetEnabled(false);

    // The model hangs under a node of its own, so shaking it leaves the body and the collider on
    // the root where they are.
    GameObject& shake = GameObject::Create("Shake", &root->transform());
    shake.AddComponent<platform::MeshFilter>().SetSharedMesh(BoxMesh());
    // Materials go by sub-mesh number: the rim is 0 and the shell is 1. Swapping them would put
    // the tint on the rim.
    auto& renderer = shake.AddComponent<platform::MeshRenderer>(
        std::vector<platform::Material>{{"BoxRim", kBoxRim}, {"BoxShell", platform::Color::White()}});
    // 0.36 * 0.4 = 0.144 m below the centre. The bottom face is at 0.18 m, so the node is 0.036 m
    // above the floor of the box.
    GameObject& inside = Child("MonsterNode", shake.transform(), {0.f, -kBoxSize * 0.4f, 0.f});

    auto& box = root->AddComponent<Box>();
    box.meshRenderer = &renderer;
    box.monsterNode = &inside.transform();
    box.rg = &body;
    box.col = &collider;
    box.shakeNode = &shake.transform();
    return root;
}

}  // namespace game
