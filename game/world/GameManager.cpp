/*
 * Drives the scene from setup to the end of a level. Awake registers the manager and configures
 * the game, then Start builds the map and opens the main page; StartGame puts a box in the hand
 * and begins play, and EndLevel passes the outcome to the screens. GameSet holds the state these
 * steps share: the record, the running flag and the configuration error. The camera shakes and
 * flying copies are tweens that outlast the call that starts them.
 */
#include "game/world/GameManager.h"

#include <algorithm>

#include "game/world/ExtendFun.h"
#include "game/world/GameScreens.h"
#include "game/world/GameSet.h"
#include "game/world/Map.h"
#include "game/world/Matter.h"
#include "game/world/Player.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"

namespace game {

namespace tween = platform::tween;

void GameManager::Awake() {
    // Registered first, because the configuration sets up SDK callbacks that reach the manager
    // through GameSet.
    GameSet::instance().gameManager = this;
    GameSet::instance().SetGameConfig();
}

void GameManager::Start() {
    // A configuration that stopped leaves nothing to play.
    if (!GameSet::instance().configError.empty()) return;
    HideAllUI();
    SetMapState();
    // SetMapState leaves nowMap empty when the map fails, and then the main page stays hidden.
    if (nowMap) screens->ShowMainPage();
}

void GameManager::HideAllUI() { screens->HideAllUI(); }

void GameManager::CleanNode(platform::Transform& node) {
    // Last child first: between frames destruction is immediate, and the list shrinks as we go.
    for (int i = node.childCount() - 1; i >= 0; --i) platform::Destroy(node.GetChild(i).gameObject());
}

void GameManager::SetMapState() {
    CleanNode(*mapNode);
    // The level's box goes with its map: the main page shows no hand.
    player->EmptyHand();
    GameSet& set = GameSet::instance();
    nowMap = &platform::Instantiate(set.CurrentMap(), mapNode.get());
    // Init runs on the new instance under mapNode; on failure the instance is removed again, so no
    // half-ready map stays in the scene.
    if (const platform::Result<void> ready = nowMap->Init(); !ready) {
        // levelIndex counts from 0, the message from 1: index 0 reads "level 1".
        set.configError = "level " + std::to_string(set.userData->levelIndex + 1) +
                          " cannot start: " + ready.error().message;
        platform::Log::Error(set.configError, "GameManager");
        platform::Destroy(nowMap->gameObject());
        // The empty reference is what Start and StartGame test before going on.
        nowMap = nullptr;
    }
}

void GameManager::StartGame() {
    if (!nowMap) return;  // its map could not be made; SetMapState said why
    GameSet& set = GameSet::instance();
    set.isGameRunning = true;
    // Each level opens with the box of slot 0 in the hand; an empty ID gives the empty box.
    player->TakeBox(set.userData->boxSlots[0].boxMonsterId, 0);
    HideAllUI();
    screens->ShowLevelDisplay();
    zrg::ZRGSDKManager::Instance().LevelStart(set.userData->levelIndex + 1);
}

void GameManager::EndLevel(bool isWin) {
    if (!GameSet::instance().isGameRunning) return;
    screens->ShowGameOver(isWin);
}

void GameManager::SetBGMState() {
    if (GameSet::instance().userData->setData.soundOn)
        BGM->Play();
    else
        BGM->Stop();
}

void GameManager::CameraShake(float power, float time) {
    platform::Transform& camera = *mainCam;
    // Both overloads work on the same camera node and kill its tweens first, so a new shake
    // replaces the running one.
    tween::Kill(camera);
    const tween::ShakeOptions options{.vibrato = 25, .randomness = 90.f, .snapping = false, .fadeOut = true};
    // The tween may end after the manager is gone, so the callback holds a Ref and checks it
    // instead of capturing `this`.
    platform::Ref<GameManager> self(this);
    tween::ShakePosition(camera, time, platform::Vector3(power, power, 0.f), options).OnComplete([self] {
        if (GameManager* manager = self.get()) manager->OnCameraShakeDone();
    });
}

// Brings the node back to its local origin in 0.1 s, so that shakes leave no lasting offset.
void GameManager::OnCameraShakeDone() { tween::LocalMove(*mainCam, platform::Vector3(0.f), 0.1f); }

void GameManager::CameraShake(bool can) {
    platform::Transform& camera = *mainCam;
    tween::Kill(camera);
    if (!can) {
        // The killed loop can stop at any angle, so the rotation is eased back to zero.
        tween::LocalRotate(camera, platform::Vector3(0.f), 0.1f);
        return;
    }
    const tween::ShakeOptions options{.vibrato = 10, .randomness = 90.f, .snapping = false, .fadeOut = true};
    tween::ShakeRotation(camera, 0.1f, platform::Vector3(0.3f), options)
        .SetLoops(platform::Tween::kLoopsWithoutEnd);
}

void GameManager::ShowToast(const std::string& msg) { screens->ShowToast(msg); }

void GameManager::FlyObj(const platform::Transform& what, std::int32_t value,
                         const platform::Vector3& startPos, const platform::Vector3& endPos, Action call) {
    // A value of 100 makes 30 copies and a value of 3 makes 3. For 0 or less there are none, and
    // `call` does not run.
    const int n = std::min(value, 30);
    const platform::GameObject& source = what.gameObject();
    for (int d = 0; d < n; ++d) {
        const bool last = d == n - 1;
        // Copy d starts d frames later, the first one at once. `source` is captured by reference,
        // so the object must live until the last copy is made; the positions are captured by
        // value.
        ExtendFun::DelayDoFrame(*this, d, [this, &source, startPos, endPos, last, call] {
            platform::GameObject& copy = platform::Instantiate(source, TopUINode.get());
            copy.transform().SetPosition(startPos);
            platform::Random& random = platform::Random::Shared();
            // Up to 200 units off the start on x and y, with z set to 0.
            const platform::Vector3 scatter(startPos.x + static_cast<float>(random.Range(-200, 200)),
                                            startPos.y + static_cast<float>(random.Range(-200, 200)), 0.f);
            platform::Transform& flying = copy.transform();
            tween::Move(flying, scatter, 0.5f).OnComplete([&flying, endPos, last, call] {
                tween::Move(flying, endPos, 1.f).OnComplete([&flying, last, call] {
                    // Every copy flies 0.5 s and then 1 s, so the one started last also arrives
                    // last. `call` runs before that copy is destroyed.
                    if (last && call) call();
                    platform::Destroy(flying.gameObject());
                });
            });
        });
    }
}

void GameManager::VisitRefs(platform::RefVisitor& visitor) {
    visitor(screens);
    visitor(BGM);
    visitor(player);
    visitor(mapNode);
    visitor(mainCam);
    visitor(TopUINode);
    visitor(lifeBarNode);
    visitor(loadNode);
    visitor(nowMap);
}

}  // namespace game
