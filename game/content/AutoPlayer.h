#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace platform {
class Button;
class Transform;
}  // namespace platform

namespace game {

class Box;
class Monster;
class Player;
class UI;

/// A bot that plays the game through the pointer, as a finger would: it taps the start and
/// back buttons, drags the view onto targets, beams capturable enemies with an empty box and
/// throws filled boxes in front of the nearest enemy, taking boxes from the bar when the hand
/// is empty. It logs what it aims at and takes under the context "autoplay"; the events of play
/// are PlayLog's.
class AutoPlayer final : public platform::Behaviour {
public:
    /// Aim error under which the view counts as on target, per axis. [Units: degrees]
    static constexpr float kAimTolerance = 0.4f;
    /// Largest finger move in one frame. [Units: pixels]
    static constexpr float kDragStep = 30.f;
    /// Time a screen shows before the bot taps it, so its opening animation is over. [Units: s]
    static constexpr float kSettleTime = 1.f;
    /// Pause after a tap or a throw, so the game answers before the next gesture. [Units: s]
    static constexpr float kGesturePause = 1.f;
    /// How far before the enemy, towards the player, a thrown box should land: enemies walk
    /// on while it flies, and a box that hits one comes back. [Units: m]
    static constexpr float kLandShort = 4.f;

    // See Behaviour: one step of the bot: log what changed, then at most one pointer action.
    void Update() override;
    void VisitRefs(platform::RefVisitor& v) override;

private:
    /// The view's aim, local to the view's parent. [Units: degrees, pitch positive down]
    struct Angles {
        float pitch = 0.f;
        float yaw = 0.f;
    };

    void Play(Player& player);
    /// Holding an empty box: beam the nearest capturable enemy until it is captured.
    void Capture(Player& player, Monster& target);
    /// Holding a filled box: aim at the ground before the nearest enemy and let go.
    void Throw(Player& player, Monster& target);
    /// The hand is empty: tap the bar item of the box to play next, if any.
    void TakeNextBox();
    /// Moves the finger one step towards `wanted` (pressing it first); true once on target.
    bool DragTowards(const Player& player, const Angles& wanted);
    /// Taps `button` once its screen has shown for kSettleTime.
    void TapWhenSettled(UI& screen, const platform::Button& button);
    void Tap(const platform::Vector2& at);
    void LiftFinger();

    static Angles ViewAngles(const Player& player);
    /// The view turn that points the view's forward from `from` along `direction`.
    static Angles AnglesOf(const Player& player, const platform::Vector3& direction);
    /// The pitch (up positive) at which a box leaving at the throw speed from `height` above
    /// the ground lands `distance` away, the highest useful one when it cannot reach. [Units: degrees]
    static float ThrowElevation(float height, float distance);
    static platform::Vector3 AimPoint(const Monster& m);
    static platform::Vector2 ScreenCentre(const platform::Transform& rect);
    static void Say(const std::string& line);

    bool fingerDown_ = false;
    platform::Vector2 finger_{0.f};
    /// A tap's press was fed: its release follows next frame.
    bool tapping_ = false;
    /// Seconds until the next gesture may start.
    float pause_ = 0.f;
    /// The screen being waited on and how long it has shown. [Units: s]
    platform::Ref<UI> settling_;
    float settled_ = 0.f;
    /// The monster the current aim was logged for.
    platform::Ref<Monster> aimedAt_;
};

}  // namespace game
