#pragma once

#include <memory>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game {

class GameManager;

/// Builds the game's screens as an editor would have laid them out: the main page, the
/// in-level display, the box bar with its templates, the settings popup and the game-over
/// screen under the canvas, each with its buttons' handlers bound; and the toast template.
class ScreensBuilder {
public:
    /// Builds the screens under `canvasRoot` (the root canvas or a stretched rectangle under
    /// it), in drawing order main page, in-level display, box bar, settings, game over, then
    /// the frames-per-second counter; the screen set on `canvasRoot` holds them and becomes
    /// the game manager's screens.
    static void Build(platform::Transform& canvasRoot, GameManager& gm);
    /// The toast template: a message line on a dark strip that removes itself 3 s after it
    /// shows.
    static std::unique_ptr<platform::GameObject> BuildToastTemplate();
};

}  // namespace game
