#pragma once

namespace platform {
class Transform;
}

namespace game {

class GameOverUI;
class MainPageUI;
class SettingUI;

/// Builds the screens around a level: the main page, the settings popup and the game-over
/// screen, each filling its parent, with the handlers of their buttons bound.
class MenuScreensBuilder {
public:
    static MainPageUI& BuildMainPage(platform::Transform& parent);
    static SettingUI& BuildSettings(platform::Transform& parent);
    static GameOverUI& BuildGameOver(platform::Transform& parent);
};

}  // namespace game
