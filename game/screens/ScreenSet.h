#pragma once

#include "game/world/GameScreens.h"
#include "platform/core/Ref.h"

namespace game {

class GameManager;
class GameUI;
class MonsterBarUI;
class UI;

/// The game's screens, held together and shown for the rules of the game. Its references are
/// set by the scene's builder.
class ScreenSet final : public GameScreens {
public:
    platform::Ref<UI> mainPageUI;
    platform::Ref<UI> settingUI;
    platform::Ref<UI> gameOverUI;
    platform::Ref<GameUI> gameUI;
    platform::Ref<MonsterBarUI> monsterBarUI;

    /// The screen set the game manager shows its screens through.
    static ScreenSet& Of(const GameManager& manager);

    // See GameScreens
    void HideAllUI() override;
    void ShowMainPage() override;
    void ShowLevelDisplay() override;
    void ShowGameOver(bool isWin) override;
    void ShowToast(const std::string& msg) override;
    void SetBoxBarState(bool canRemoveMonster) override;
    void SetCaptureFill(float share) override;
    platform::Vector3 AimPoint() const override;
    void PlayCaptureRefused() override;

    // See Component
    void VisitRefs(platform::RefVisitor& v) override;
};

}  // namespace game
