#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipPlayback.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Quaternion.h"

namespace platform {

/// Runs an AnimatorController on its object, once a frame after Update and the routines:
/// takes the first transition whose conditions hold, plays the current state's clip (events,
/// keyed values), then makes the state's root motion. The root motion goes to the object's
/// components that have OnAnimatorMove, which move the object themselves; with none, the
/// animator moves the object when applyRootMotion is set.
class Animator final : public Behaviour {
public:
    /// The hash that parameters are also known by: stable across runs (FNV-1a, 32 bits).
    static int StringToHash(const std::string& name);

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) {
        SetController(std::move(controller));
    }

    /// Starts the controller from its entry state with its parameters' defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    /// An unknown name or hash writes a warning and changes nothing, reads give 0 / false.
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    /// A trigger stays set until a transition consumes it (or ResetTrigger).
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool GetTrigger(int hash) const;

    /// The state being played, or nullptr without a controller.
    const AnimatorState* currentState() const;
    bool IsInState(const std::string& name) const;
    /// Time in the current state in clip lengths (1 = one pass of its clip).
    float normalizedTime() const;

    /// Moves the object by the root motion when no component of it has OnAnimatorMove.
    bool applyRootMotion = true;
    /// Where the root motion of the last frame puts the object (world space).
    const Vector3& rootPosition() const { return rootPosition_; }
    const Quaternion& rootRotation() const { return rootRotation_; }
    /// Root motion velocity of the last frame. [Units: m/s]
    const Vector3& velocity() const { return velocity_; }
    const Vector3& deltaPosition() const { return deltaPosition_; }

    /// One frame of animation; the animation system calls it. [Units: s]
    void Evaluate(float dt);

    // See Behaviour::OnEnable
    void OnEnable() override;
    // See Behaviour::OnDisable
    void OnDisable() override;

private:
    int Parameter(int hash, AnimatorParameter::Type type, const char* what) const;
    bool Holds(const AnimatorTransition& t) const;
    void TakeTransition();
    void Enter(int state);
    void MakeRootMotion(float dt);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // parallel to the controller's parameters; triggers are 0 or 1
    int state_ = -1;
    ClipPlayback playback_;
    Vector3 rootPosition_{0.f};
    Quaternion rootRotation_{1.f, 0.f, 0.f, 0.f};
    Vector3 velocity_{0.f};
    Vector3 deltaPosition_{0.f};
};

}  // namespace platform
