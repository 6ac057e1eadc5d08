#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"

namespace platform {
class AudioSource;
class ParticleSystem;
}  // namespace platform

namespace game {

class aniState;
class Box;
class Monster;

/// The first-person hand. It holds one box in boxNode and aims by turning viewNode as the
/// finger drags. With a filled box the finger down shakes it and zooms in, and the release
/// plays the throw, whose animation event throws the box along the view; with an empty box the
/// finger down switches on the capture beam, which held 1.5 s on a capturable enemy captures
/// it into the box's slot.
class Player final : public platform::Behaviour {
public:
    /// Beam time on an enemy that captures it. [Units: s]
    static constexpr float kCaptureTime = 1.5f;
    /// Time between the light vibration pulses of the beam. [Units: s]
    static constexpr float kVibratePeriod = 0.2f;
    /// Aim: view turn per pixel of drag [Units: degrees] and its limit on each axis from
    /// straight ahead [Units: degrees].
    static constexpr float kDragDegreesPerPixel = 0.1f;
    static constexpr float kViewLimit = 60.f;
    /// Fields of view of the zoom. [Units: degrees]
    static constexpr float kZoomInFieldOfView = 55.f;
    static constexpr float kZoomOutFieldOfView = 75.f;
    /// [Units: s]
    static constexpr float kZoomTime = 0.3f;

    /// Turned by the drag; its forward is the throw direction.
    platform::Ref<platform::Transform> viewNode;
    /// The hand: the held box is its child.
    platform::Ref<platform::Transform> boxNode;
    /// The beam sound.
    platform::Ref<platform::AudioSource> au;
    /// The box in the hand, also while it flies; none after a box released its monster.
    platform::Ref<Box> usingBox;
    /// The beam effect.
    platform::Ref<platform::ParticleSystem> lineEff;
    /// Beam sound while the beam is on nothing capturable.
    std::shared_ptr<platform::AudioClip> lineShooting;
    /// Beam sound while the beam is on an enemy.
    std::shared_ptr<platform::AudioClip> lineShootOn;
    /// The hand's animation relay: its action is what the throw's event runs.
    platform::Ref<aniState> ani;
    /// The finger is down (as the last DealTouch made with a box in the hand said).
    bool touchIsOn = false;
    /// Set by a capture: the next DealTouch with a filled box only clears it.
    bool ignoreNextRelease = false;
    /// The capture beam is on.
    bool beamOn = false;
    /// Time the beam has stayed on enemies. [Units: s] [Limit: 0 to kCaptureTime]
    float captureTime = 0.f;
    /// Countdown to the next vibration pulse of the beam. [Units: s]
    float vibrateTimer = 0.f;

    /// Replaces whatever the hand holds by a new box of monster `id` (empty: the capture
    /// tool) from box slot `index`.
    void TakeBox(const std::string& id, std::int32_t index);
    /// Puts away the box in the hand, one in flight included: the hand holds nothing.
    void EmptyHand();
    /// The finger went down (true) or up (false) on the play area.
    void DealTouch(bool isOn);
    /// Turns the view by one drag event's pointer delta. [Units: pixels]
    void DealDrag(const platform::Vector2& drag);
    /// The throw animation's event: the held box flies along the view.
    void ThrowAlongView();
    /// The angle brought into (-180, 180]. [Units: degrees]
    static float CheckAngle(float angle);
    /// An enemy's attack reached the player: the level is lost.
    void HitMe();

    // See Behaviour. Drives the beam, the hand's hold value, the beam volume and the capture bar.
    void FixedUpdate() override;
    void VisitRefs(platform::RefVisitor& v) override;

private:
    /// Kills the main camera's tweens, tweens its field of view and turns the camera shake on
    /// (in) or off.
    void Zoom(bool in);
    /// One beam step: the pulse, the aim ray and the capture.
    void BeamStep(float dt);
    /// The enemy-side monster under the aim marker, or nullptr.
    Monster* AimedEnemy() const;
    /// Switches the beam sound to `clip` unless it already plays it.
    void PlayBeamSound(const std::shared_ptr<platform::AudioClip>& clip);
    /// The beam held long enough on `m`: capture it or refuse it by its kind.
    void Capture(Monster& m);
};

}  // namespace game
