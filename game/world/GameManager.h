#pragma once

#include <cstdint>
#include <string>

#include "game/world/Action.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

namespace platform {
class AudioSource;
}

namespace game {

class GameScreens;
class Map;
class Player;

/// The scene's controller: registers in GameSet and starts the configuration at creation,
/// builds the current level's map and shows the main page on its first frame, starts levels,
/// drives the music and the camera shakes, and makes toasts. Its references are set by the
/// scene's builder.
class GameManager final : public platform::Behaviour {
public:
    /// The screens, as the rules of the game show and read them.
    platform::Ref<GameScreens> screens;
    /// The music source.
    platform::Ref<platform::AudioSource> BGM;
    platform::Ref<Player> player;
    /// Parent of the current map.
    platform::Ref<platform::Transform> mapNode;
    /// Camera node moved by the camera shakes.
    platform::Ref<platform::Transform> mainCam;
    /// Parent of toasts and flying copies, over every screen.
    platform::Ref<platform::Transform> TopUINode;
    /// Parent of the monsters' hit-point bars: over the in-level display, under the box bar
    /// and the popups, so that the fight never covers an open popup.
    platform::Ref<platform::Transform> lifeBarNode;
    /// Not used by the game.
    platform::Ref<platform::Transform> loadNode;
    /// The current map, set by SetMapState; empty when it could not be made.
    platform::Ref<Map> nowMap;

    /// Rebuilds the current level's map under mapNode (levels repeat in a cycle), with the hand
    /// empty. A map whose navigation cannot be baked is removed again, and GameSet's
    /// configError (logged) says which: the level cannot start.
    void SetMapState();
    /// Destroys every child of `node` (at the end of the frame).
    static void CleanNode(platform::Transform& node);
    void HideAllUI();
    /// Plays the current map; nothing without one.
    void StartGame();
    /// Ends the running level as won or lost. Its outcome is then final: once the level has
    /// ended, a later call (a hit, a part cleared, a capture) changes nothing.
    void EndLevel(bool isWin);
    /// Music plays while sound is on, else it stops.
    void SetBGMState();
    /// A position shake of the camera node. [Units: m, s]
    void CameraShake(float power, float time);
    /// true: a looped rotation shake of the camera node; false: back to no rotation.
    void CameraShake(bool can);
    void ShowToast(const std::string& msg);
    /// Up to 30 copies of `what` fly from `startPos` through a random offset to `endPos`, one
    /// per frame; `call` runs when the last arrives.
    void FlyObj(const platform::Transform& what, std::int32_t value, const platform::Vector3& startPos,
                const platform::Vector3& endPos, Action call);

    void VisitRefs(platform::RefVisitor& visitor) override;
    /// Registers in GameSet and configures the game.
    void Awake() override;
    /// Hides the screens, builds the map and shows the main page.
    void Start() override;

private:
    void OnCameraShakeDone();
};

}  // namespace game
