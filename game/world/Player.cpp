/*
 * Turns finger input and fixed steps into throwing and capturing with the one box held in
 * usingBox. DealTouch branches on that box's monsterID: an empty one switches beamOn, a filled one
 * shakes, zooms and triggers the throw animation, whose event comes back through aniState to
 * ThrowAlongView. While beamOn holds, FixedUpdate runs BeamStep, which adds up captureTime on an
 * aimed enemy and ends in Capture. Capture can refill the hand while the finger is still down, so
 * ignoreNextRelease links it to the following DealTouch.
 */
#include "game/world/Player.h"

#include "game/world/AudioManager.h"
#include "game/world/Box.h"
#include "game/world/GameManager.h"
#include "game/world/GameScreens.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "game/world/Map.h"
#include "game/world/Monster.h"
#include "game/world/aniState.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

GameManager& Manager() { return *GameSet::instance().gameManager; }

}  // namespace

void Player::VisitRefs(platform::RefVisitor& v) {
    v(viewNode);
    v(boxNode);
    v(au);
    v(usingBox);
    v(lineEff);
    v(ani);
}

void Player::EmptyHand() {
    GameManager::CleanNode(*boxNode);
    // A box still in flight goes too; left alone, it would fly back into the hand.
    if (Box* flying = usingBox.get(); flying && flying->transform().parent() != boxNode.get())
        platform::Destroy(flying->gameObject());
    usingBox = nullptr;
}

void Player::TakeBox(const std::string& id, std::int32_t index) {
    EmptyHand();
    Box& box = platform::Instantiate(*GameSet::instance().matter->box, boxNode.get());
    usingBox = &box;
    box.transform().SetLocalPosition(platform::axis::zero);
    box.transform().SetLocalEulerAngles(platform::axis::zero);
    box.SetState(id, index);
}

void Player::Zoom(bool in) {
    if (platform::Camera* camera = platform::Camera::main()) {
        // A zoom still running would otherwise keep writing fieldOfView against the new one.
        platform::tween::Kill(*camera);
        platform::tween::To(
            *camera, [camera] { return camera->fieldOfView; },
            [camera](float degrees) { camera->fieldOfView = degrees; },
            in ? kZoomInFieldOfView : kZoomOutFieldOfView, kZoomTime);
    }
    Manager().CameraShake(in);
}

void Player::DealTouch(bool isOn) {
    Box* box = usingBox.get();
    if (!box) {
        beamOn = false;
        lineEff->Stop();
        return;
    }
    touchIsOn = isOn;
    if (box->monsterID.empty()) {
        beamOn = isOn;
        Zoom(isOn);
        if (isOn) {
            lineEff->Play();
            au->clip = lineShooting;
            au->Play();
        } else {
            lineEff->Stop();
            au->Stop();
        }
        return;
    }
    // The finger that held the beam is still down when a capture fills the box; without this its
    // release would throw the new catch at once. Capture has already zoomed out and stopped the
    // effect.
    if (ignoreNextRelease) {
        ignoreNextRelease = false;
        return;
    }
    beamOn = false;
    if (isOn) {
        box->SetShake(true);
        if (box->isThrowing) return;
        Zoom(true);
    } else {
        if (!box->isThrowing) {
            // The action is set before the trigger so that the clip event finds it. It looks up
            // box and view when it runs, so the throw follows the view at the event, not at the
            // release.
            ani->AniCall = [this] { ThrowAlongView(); };
            ani->anitor->SetTrigger(texts::throwTrigger);
        }
        box->SetShake(false);
        Zoom(false);
    }
    lineEff->Stop();
    au->Stop();
}

void Player::ThrowAlongView() {
    if (Box* box = usingBox.get()) box->ThrowIt(viewNode->forward());
}

float Player::CheckAngle(float angle) {
    // Angles up to 180 come back unchanged and larger ones lose 360 once: 350 gives -10, 180 stays
    // 180. The input must therefore lie in (-180, 540].
    const float v = angle - 180.f;
    return v <= 0.f ? v + 180.f : v - 180.f;
}

void Player::DealDrag(const platform::Vector2& drag) {
    const platform::Vector3 euler = viewNode->localEulerAngles();
    // Normalized before clamping: 359 with a drag.y of 20 gives 357, then -3, where a plain clamp
    // would jump to 60.
    const float pitch =
        platform::mathf::Clamp(CheckAngle(euler.x - kDragDegreesPerPixel * drag.y), -kViewLimit, kViewLimit);
    const float yaw =
        platform::mathf::Clamp(CheckAngle(euler.y + kDragDegreesPerPixel * drag.x), -kViewLimit, kViewLimit);
    viewNode->SetLocalRotation(platform::rotation::Euler(pitch, yaw, 0.f));
}

void Player::HitMe() { Manager().EndLevel(false); }

void Player::FixedUpdate() {
    const float dt = platform::Time::deltaTime();
    // The beam goes out with the level: a capture after its end would turn a loss into a win.
    if (beamOn && !GameSet::instance().isGameRunning) {
        beamOn = false;
        lineEff->Stop();
    }
    if (beamOn) {
        BeamStep(dt);
    } else {
        if (au->isPlaying()) au->Stop();
        captureTime = 0.f;
    }
    // Read after BeamStep, since a capture there replaces the held box.
    const Box* box = usingBox.get();
    ani->anitor->SetFloat(texts::holdParam, box && !box->isThrowing ? 1.f : 0.f);
    // Set on each step so that switching sound off also silences a beam already playing.
    au->volume = GameSet::instance().userData->setData.soundOn ? 1.f : 0.f;
    Manager().screens->SetCaptureFill(captureTime / kCaptureTime);
}

void Player::BeamStep(float dt) {
    if (vibrateTimer < 0.f) {
        vibrateTimer = kVibratePeriod;
        GameSet::instance().Shake(AllShake::lit);
    } else {
        vibrateTimer -= dt;
    }
    Monster* enemy = AimedEnemy();
    if (!enemy) {
        PlayBeamSound(lineShooting);
        // The count is not tied to one monster: moving straight from one enemy to another keeps
        // it, while a single step without a target drops 1.4 s back to 0.
        captureTime = 0.f;
        return;
    }
    PlayBeamSound(lineShootOn);
    captureTime += dt;
    if (captureTime >= kCaptureTime) Capture(*enemy);
}

Monster* Player::AimedEnemy() const {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return nullptr;
    const platform::Vector3 aim = Manager().screens->AimPoint();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay({aim.x, aim.y, 0.f}), hit)) return nullptr;
    platform::GameObject& object = hit.collider->gameObject();
    if (!object.CompareTag(texts::monsterTag)) return nullptr;
    Monster* m = object.GetComponent<Monster>();
    return m && m->index == -1 ? m : nullptr;
}

void Player::PlayBeamSound(const std::shared_ptr<platform::AudioClip>& clip) {
    // BeamStep calls this on each step; without the test the clip would keep restarting from its
    // beginning.
    if (au->isPlaying() && au->clip == clip) return;
    au->clip = clip;
    au->Play();
}

void Player::Capture(Monster& m) {
    GameSet& set = GameSet::instance();
    const Matter& matter = *set.matter;
    // The beam is shut down before the table lookup, so a missing row or a refused kind also ends
    // the hold and a new press is needed.
    captureTime = 0.f;
    Zoom(false);
    lineEff->Stop();
    beamOn = false;
    const MonsterConfig* row = matter.GetMonsterData(m.monsterID);
    set.audioManager->PlayAudio(matter.flashDoneAudio);
    if (!row) {
        platform::Log::Error("The monster table has no \"" + m.monsterID + "\": nothing captured", "Player");
        return;
    }
    GameManager& gm = Manager();
    switch (row->kind) {
        case MonsterKind::Enemy:
            platform::Log::Info("Cannot catch", "Player");
            set.audioManager->PlayAudio(matter.takeFalseAudio);
            gm.screens->PlayCaptureRefused();
            break;
        case MonsterKind::Pocket: {
            ignoreNextRelease = true;
            // Slot and id are copied before TakeBox puts the old box away. The slot is filled
            // before SaveUserData so that the save contains the catch; at throws std::out_of_range
            // when the index is no valid slot.
            const std::int32_t slot = usingBox->index;
            const std::string id = m.monsterID;
            set.userData->boxSlots.at(static_cast<std::size_t>(slot)).boxMonsterId = id;
            TakeBox(id, slot);
            set.SaveUserData();
            m.Die(true);
            gm.nowMap->RemoveEnemyMonster(m);
            gm.screens->SetBoxBarState(false);
            set.audioManager->PlayAudio(matter.takeTueAudio);
            break;
        }
    }
}

}  // namespace game
