#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/navigation/RemainingDistanceType.h"
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

/// Walks a character whose body is moved by its animator's root motion: the navigation agent
/// on the same object only plans and steers (its own position and rotation updates are off),
/// this component turns the body towards the steering point or a requested facing, drives one
/// animator float (the locomotion value) through a damped target, and hands the body's
/// position back to the agent every frame. The end of a move or of a turn is reported once
/// through the callback given with it.
///
/// Needs an Animator and a NavMeshAgent on the same object when it is added.
class RootMotionNavMeshAgent : public platform::Behaviour {
public:
    /// Called once with the outcome: a move reached its path end, a turn reached its facing.
    using StopCallback = std::function<void(bool)>;

    /// A turn counts as done under this angle. [Units: degrees]
    static constexpr float RotateStopAngle = 1.f;

    /// The facing a turn is heading for (horizontal, unit length); empty when not turning.
    const std::optional<platform::Vector3>& TargetForward() const { return targetForward_; }
    /// The way-point being walked to, as the agent resolved it; set exactly while moving.
    const std::optional<platform::Vector3>& Destination() const { return destination_; }

    /// Name of the animator float parameter that gets the locomotion value.
    const std::string& AnimationLocomotionParam() const { return _animationLocomotionParam; }
    void SetAnimationLocomotionParam(const std::string& name);
    /// Locomotion target while not moving.
    float AnimationStandingValue() const { return _animationStandingValue; }
    void SetAnimationStandingValue(float value) { _animationStandingValue = value; }
    /// Locomotion target at full walk.
    float AnimationMovingValue() const { return _animationMovingValue; }
    void SetAnimationMovingValue(float value) { _animationMovingValue = value; }
    /// Floor of the locomotion target while slowing down near a way-point.
    float AnimationMovingMinValue() const { return _animationMovingMinValue; }
    void SetAnimationMovingMinValue(float value) { _animationMovingMinValue = value; }
    /// Smoothing time of the locomotion value. [Units: s]
    float AnimationLocomotionValueDampTime() const { return _animationLocomotionValueDampTime; }
    void SetAnimationLocomotionValueDampTime(float seconds) { _animationLocomotionValueDampTime = seconds; }
    /// Search radius of MoveCharacter's nearest-mesh-point query. [Units: m]
    float MaxNavMeshSampleDistance() const { return _maxNavMeshSampleDistance; }
    void SetMaxNavMeshSampleDistance(float distance) { _maxNavMeshSampleDistance = distance; }
    /// Area mask of that query (-1: every area).
    std::int32_t NavMeshAreaMask() const { return _navMeshAreaMask; }
    void SetNavMeshAreaMask(std::int32_t mask) { _navMeshAreaMask = mask; }
    /// Under this distance to a way-point the next one is taken and the walk slows down.
    /// [Units: m] [Limit: >= StoppingDistance(), else an error is logged every moving frame]
    float ApproachDistance() const { return _approachDistance; }
    void SetApproachDistance(float distance) { _approachDistance = distance; }
    /// The agent's turn rate. [Units: degrees/s]
    float AngularSpeed() const;
    void SetAngularSpeed(float degreesPerSecond);
    /// The agent's stopping distance; ApproachDistance stays as it is. [Units: m]
    float StoppingDistance() const;
    void SetStoppingDistance(float distance);
    /// The component's own switch; switching it off while it is on ends the move first.
    bool Enabled() const { return enabled(); }
    void SetEnabled(bool enabled);
    /// The way-points still to come after Destination (the live queue).
    const std::deque<platform::Vector3>& MovingPath() const { return wayPoints_; }
    /// The corners of the agent's current path.
    std::vector<platform::Vector3> NavPathCorners() const;

    /// Ends any move, then walks to one point. False, with `onMovingStop` called with false at
    /// once, when the agent refuses the point.
    bool SetDestination(const platform::Vector3& destination, StopCallback onMovingStop = {});
    /// Ends any move, then walks through `wayPoints` in order, skipping those the agent
    /// refuses. An empty sequence answers true at once; none accepted answers false.
    void SetPath(std::span<const platform::Vector3> wayPoints, StopCallback onMovingStop = {});
    /// Ends the move; its callback gets whether the body is within the stopping distance of the
    /// path end. Without a move nothing happens.
    void StopMoving();
    /// Ends any turn, then turns in place to the horizontal part of `forward`. While moving the
    /// turn is refused unless `stopMoving` ends the move first. A zero facing is refused with
    /// the callback called with true.
    bool SetForward(const platform::Vector3& forward, bool stopMoving = false,
                    StopCallback onRotateStop = {});
    /// Ends the turn; its callback gets whether the facing was reached.
    void StopRotating();
    /// Puts the body on the mesh point nearest `targetPosition` (within MaxNavMeshSampleDistance).
    /// False, and nothing changes, when there is none. A move goes on from there unless
    /// `stopMoving`.
    bool MoveCharacter(const platform::Vector3& targetPosition, bool stopMoving);
    /// The agent's own position update on or off.
    void SetCanUpDatePosition(bool canUpDate);
    /// Both the agent's stopping distance and ApproachDistance. [Units: m]
    void SetStopDistance(float distance);
    /// A dead character (false) is no longer driven: its agent is switched off and the
    /// animation's rotation and height apply. Alive again (true) switches the agent back on.
    void SetIsLife(bool islife);
    /// Forgets the move callback without calling it.
    void CleanCallBack() { onMovingStop_ = nullptr; }
    /// Squared straight-line distance from the body to the point of that kind; 0 when not
    /// moving. Throws std::out_of_range for a value outside the enumeration. [Units: m²]
    float GetRemainingLinearSqrDistance(RemainingDistanceType distanceType) const;
    /// [Units: m]
    float GetRemainingLinearDistance(RemainingDistanceType distanceType) const;

    // See Behaviour.
    void Awake() override;
    void Update() override;
    void OnAnimatorMove() override;
    void VisitRefs(platform::RefVisitor& v) override;

private:
    /// Turns the body towards the steering point (moving) or the requested facing; `deflectionAngle`
    /// is left at the angle still between them. [Units: degrees]
    void RotateCharacter(float& deflectionAngle);
    /// Dequeues way-points until the agent accepts one; false when the queue ran out.
    bool TakeNextWayPoint(std::string_view logContext);
    static float DampMovingSpeedByDeflection(float baseSpeed, float deflectionAngle);
    float DampMovingSpeedByRemainingDistance() const;
    void SetAnimationLocomotionValueWithDamp(float value);

    std::optional<platform::Vector3> targetForward_;
    std::optional<platform::Vector3> destination_;
    std::string _animationLocomotionParam = "MotionSpeed";
    float _animationStandingValue = 0.f;
    float _animationMovingValue = 1.f;
    float _animationMovingMinValue = 0.3f;
    float _animationLocomotionValueDampTime = 0.1f;
    float _maxNavMeshSampleDistance = 0.5f;
    std::int32_t _navMeshAreaMask = -1;
    float _approachDistance = 0.8f;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::NavMeshAgent> navAgent;
    std::deque<platform::Vector3> wayPoints_;
    StopCallback onRotateStop_;
    StopCallback onMovingStop_;
    std::int32_t locomotionParamHash = platform::Animator::StringToHash(_animationLocomotionParam);
    float locomotionValue = 0.f;
    float locomotionVelocity = 0.f;
    bool isLife = true;
};

}  // namespace game
