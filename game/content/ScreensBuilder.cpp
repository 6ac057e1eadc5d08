#include "game/content/ScreensBuilder.h"

#include "game/content/MenuScreensBuilder.h"
#include "game/content/PlayScreensBuilder.h"
#include "game/content/ScreenSprites.h"
#include "game/content/ScreenWidgets.h"
#include "game/screens/GameFps.h"
#include "game/screens/GameOverUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/MainPageUI.h"
#include "game/screens/MonsterBarUI.h"
#include "game/screens/ScreenSet.h"
#include "game/screens/SettingUI.h"
#include "game/screens/ToastUI.h"
#include "game/world/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

/// The rectangle of the root canvas at or above `node`.
platform::RectTransform& RootCanvasRect(platform::Transform& node) {
    platform::Canvas* root = nullptr;
    for (platform::Transform* t = &node; t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<platform::Canvas>()) root = canvas;
    return root->rectTransform();
}

}  // namespace

void ScreensBuilder::Build(platform::Transform& canvasRoot, GameManager& gm) {
    // Sibling order is drawing order: the hit-point bars and then the box bar lie over the play
    // area's touch panel, and the settings popup and the game-over screen over the box bar.
    ScreenSet& screens = canvasRoot.gameObject().AddComponent<ScreenSet>();
    screens.mainPageUI = &MenuScreensBuilder::BuildMainPage(canvasRoot);
    screens.gameUI = &PlayScreensBuilder::BuildGameUI(canvasRoot, RootCanvasRect(canvasRoot));
    gm.lifeBarNode = &ScreenWidgets::Stretch("HitPointBars", canvasRoot).transform();
    screens.monsterBarUI = &PlayScreensBuilder::BuildBoxBar(canvasRoot);
    screens.settingUI = &MenuScreensBuilder::BuildSettings(canvasRoot);
    screens.gameOverUI = &MenuScreensBuilder::BuildGameOver(canvasRoot);
    gm.screens = &screens;
    platform::GameObject::Create("Fps", &canvasRoot).AddComponent<GameFps>();
}

std::unique_ptr<platform::GameObject> ScreensBuilder::BuildToastTemplate() {
    std::unique_ptr<platform::GameObject> toast = platform::GameObject::CreateTemplate("Toast");
    platform::RectTransform& rect = platform::RectTransform::Require(*toast);
    rect.SetSizeDelta({900.f, 130.f});
    rect.SetAnchoredPosition({0.f, 320.f});
    ToastUI& ui = toast->AddComponent<ToastUI>();

    // Toasts never take the pointer: play goes on under them.
    platform::RectTransform& bg = ScreenWidgets::Stretch("Bg", toast->transform());
    ui.bg = &bg.gameObject().AddComponent<platform::AlphaGroup>();
    ScreenWidgets::AddImage(bg, ScreenSprites::Panel(), platform::Color{0.f, 0.f, 0.f, 0.75f});
    platform::RectTransform& content = ScreenWidgets::Stretch("Content", toast->transform());
    ui.allUI = &content.transform();
    ui.msg = &ScreenWidgets::AddText(ScreenWidgets::Stretch("Message", content.transform()), "", 44);
    return toast;
}

}  // namespace game
