/*
 * Creates the objects of the scene in code and wires them to the game manager. The manager comes
 * first, because creating it decides whether there is game data to build for; the player, the
 * canvas and the screens follow and are stored in its fields. The order matters: the screens are
 * built from a manager that already has its music, map parent, player and camera.
 */
#include "game/content/GameScene.h"

#include "game/content/ClipLibrary.h"
#include "game/content/HandBuilder.h"
#include "game/content/MatterLoader.h"
#include "game/content/ScreensBuilder.h"
#include "game/world/AudioManager.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/LayerMask.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

using platform::GameObject;

// A child that fills its parent: the anchors sit on the parent's corners, and a size delta of zero
// adds nothing to the span between them.
platform::RectTransform& Stretched(const char* name, platform::Transform& parent) {
    platform::RectTransform& rect = platform::RectTransform::Create(name, &parent);
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    return rect;
}

void BuildAudioManager() {
    GameObject& object = GameObject::Create("AudioManager");
    auto& source = object.AddComponent<platform::AudioSource>();
    object.AddComponent<AudioManager>().source = &source;
}

}  // namespace

void GameScene::Register() { platform::SceneManager::Register(kName, &GameScene::Build); }

void GameScene::Build() {
    // The layer needs its name before a map is built, since the ground object is put on it by
    // name.
    platform::LayerMask::Define(texts::groundLayer, texts::groundTag);
    GameSet& set = GameSet::instance();
    // A loader set before the scene is built stays in place; the file loader is only the default.
    // It has to be set before the manager is created, which is when the data is loaded.
    if (!set.matterLoader) set.matterLoader = &MatterLoader::Load;

    GameObject& managerObject = GameObject::Create("GameManager");
    auto& music = managerObject.AddComponent<platform::AudioSource>();
    music.clip = ClipLibrary::Make("music");
    music.loop = true;
    GameManager& manager = managerObject.AddComponent<GameManager>();
    // Can be asked only now: the load has run inside the AddComponent above.
    if (!set.configError.empty()) return;
    manager.BGM = &music;

    BuildAudioManager();
    manager.mapNode = &GameObject::Create("Map").transform();
    HandBuilder::BuildPlayer(manager);

    platform::Engine::Current().System<platform::EventSystem>();
    GameObject& canvasObject = GameObject::Create("Canvas");
    platform::RectTransform::Require(canvasObject);
    canvasObject.AddComponent<platform::Canvas>();
    platform::RectTransform& screens = Stretched("Screens", canvasObject.transform());
    ScreensBuilder::Build(screens.transform(), manager);
    manager.TopUINode = &Stretched("TopUINode", canvasObject.transform()).transform();
    manager.loadNode = &Stretched("LoadNode", canvasObject.transform()).transform();
}

}  // namespace game
