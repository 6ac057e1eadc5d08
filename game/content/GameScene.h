#pragma once

namespace game {

/// The game's one scene, "Game", as an editor would have held it: the game manager with its
/// music, the persistent audio manager, the player with the camera and the listener, the map
/// parent, the canvas with the screens and the node for toasts and hit-point bars, and the
/// pointer-event system; every field an editor would set is wired here.
class GameScene {
public:
    static constexpr const char* kName = "Game";
    /// Registers the scene's builder under kName.
    static void Register();
    /// Fills the active scene. The game data is loaded by the game manager as it is created;
    /// when that fails, nothing else is built.
    static void Build();
};

}  // namespace game
