/*
 * Walks a character to a destination or along queued way-points, with the navigation agent
 * planning the path and the animation's root motion moving the body. Each Update turns the body
 * towards the agent's steering target and feeds a damped speed value to the animator;
 * OnAnimatorMove then applies the resulting motion and reports position and velocity back to the
 * agent. A set destination_ means a move is under way, and a set targetForward_ means a turn is
 * pending. Awake must run first, because the other methods use the agent and animator it fetches.
 */
#include "game/navigation/RootMotionNavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/base/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/navigation/NavMesh.h"

namespace game {
namespace {

std::string RefusedWayPoint(const platform::Vector3& p) {
    std::ostringstream text;
    text << "Agent refused way-point (" << p.x << ", " << p.y << ", " << p.z << "), skipped";
    return text.str();
}

std::string ApproachBelowStopping(float stopping, float approach) {
    std::ostringstream text;
    text << "stoppingDistance (" << stopping << ") must not be greater than approachDistance (" << approach
         << ").";
    return text.str();
}

/// Takes the callback out of its slot before it runs, so that it may start a new one.
void Answer(RootMotionNavMeshAgent::StopCallback& slot, bool result) {
    RootMotionNavMeshAgent::StopCallback callback = std::move(slot);
    // Moving from the slot need not leave it empty; clearing it keeps the callback from being
    // answered twice.
    slot = nullptr;
    if (callback) callback(result);
}

}  // namespace

void RootMotionNavMeshAgent::Awake() {
    animator = GetComponent<platform::Animator>();
    navAgent = GetComponent<platform::NavMeshAgent>();
    locomotionParamHash = platform::Animator::StringToHash(_animationLocomotionParam);
    // The agent must not write the transform itself: RotateCharacter turns the living body and
    // OnAnimatorMove places it, and the two sources would compete.
    navAgent->SetUpdatePosition(false);
    navAgent->SetUpdateRotation(false);
    // Keeps the approach distance above the stopping distance, as the slow-down lies between them:
    // stopping 0.5 with approach 0.3 gives 0.50001.
    if (_approachDistance < navAgent->stoppingDistance())
        _approachDistance = navAgent->stoppingDistance() + 0.00001f;
}

void RootMotionNavMeshAgent::VisitRefs(platform::RefVisitor& v) {
    v(animator);
    v(navAgent);
}

void RootMotionNavMeshAgent::SetAnimationLocomotionParam(const std::string& name) {
    _animationLocomotionParam = name;
    locomotionParamHash = platform::Animator::StringToHash(name);
}

float RootMotionNavMeshAgent::AngularSpeed() const { return navAgent->angularSpeed(); }
void RootMotionNavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    navAgent->SetAngularSpeed(degreesPerSecond);
}
float RootMotionNavMeshAgent::StoppingDistance() const { return navAgent->stoppingDistance(); }
void RootMotionNavMeshAgent::SetStoppingDistance(float distance) { navAgent->SetStoppingDistance(distance); }

void RootMotionNavMeshAgent::SetEnabled(bool enabled) {
    // Ends the move while the component is still enabled, so its callback is answered. A pending
    // turn is left as it is.
    if (!enabled && Enabled()) StopMoving();
    Behaviour::SetEnabled(enabled);
}

std::vector<platform::Vector3> RootMotionNavMeshAgent::NavPathCorners() const {
    return navAgent->pathCorners();
}

void RootMotionNavMeshAgent::Update() {
    if (!isLife) return;
    float deflection = 0.f;
    // Runs first because the speed below needs the deflection. It may also answer a turn's
    // callback, which can start a move, so destination_ is read only afterwards.
    RotateCharacter(deflection);
    float target = _animationStandingValue;
    if (destination_) {
        const float s = GetRemainingLinearSqrDistance(RemainingDistanceType::WayPoint);
        const float stopping = navAgent->stoppingDistance();
        // The last point is walked to until the stopping distance, while a point with others
        // queued behind it is left at the larger approach distance, before the slow-down begins.
        // With stopping 0.5 and approach 2, the character heads for the next point from 1.9 away
        // but ends the path within 0.5.
        if (wayPoints_.empty()) {
            if (s < stopping * stopping) {
                StopMoving();
                return;
            }
        } else if (s < _approachDistance * _approachDistance && !TakeNextWayPoint({})) {
            StopMoving();
            return;
        }
        // The stricter limit wins, so a character facing the wrong way stays slow even far from
        // its way-point.
        target = std::min(DampMovingSpeedByDeflection(_animationMovingValue, deflection),
                          DampMovingSpeedByRemainingDistance());
    }
    SetAnimationLocomotionValueWithDamp(target);
}

void RootMotionNavMeshAgent::RotateCharacter(float& deflectionAngle) {
    deflectionAngle = 0.f;
    platform::Transform& body = transform();
    // The agent's angular speed is in degrees per second: 120 at a 0.02 s frame allows 2.4
    // degrees, about 0.042 radians.
    const float maxRadians = platform::Time::deltaTime() * navAgent->angularSpeed() * 0.017453292f;
    const auto turnTowards = [&](const platform::Vector3& direction) {
        const platform::Vector3 turned = platform::RotateTowards(body.forward(), direction, maxRadians,
                                                                 std::numeric_limits<float>::infinity());
        body.SetForward(turned);
        return platform::Angle(turned, direction);
    };
    // A move takes precedence over a pending facing, which waits until destination_ is empty. The
    // steering direction is flattened to y = 0 so that slopes don't tilt the body.
    if (destination_) {
        const platform::Vector3 position = body.position();
        const platform::Vector3 steering = navAgent->steeringTarget();
        deflectionAngle = turnTowards(
            platform::Normalize(platform::Vector3(steering.x - position.x, 0.f, steering.z - position.z)));
    } else if (targetForward_) {
        deflectionAngle = turnTowards(*targetForward_);
        if (deflectionAngle < RotateStopAngle) {
            targetForward_.reset();
            Answer(onRotateStop_, true);
        }
    }
}

float RootMotionNavMeshAgent::DampMovingSpeedByDeflection(float baseSpeed, float deflectionAngle) {
    // Falls linearly with the angle: full speed at 0 degrees, half at 90 and none at 180.
    return baseSpeed * (1.f - std::abs(deflectionAngle) / 180.f);
}

float RootMotionNavMeshAgent::DampMovingSpeedByRemainingDistance() const {
    const float stopping = navAgent->stoppingDistance();
    if (_approachDistance < stopping)
        platform::Log::Error(ApproachBelowStopping(stopping, _approachDistance), gameObject().name());
    const float s = GetRemainingLinearSqrDistance(RemainingDistanceType::WayPoint);
    if (s < stopping * stopping) return 0.f;
    if (s > _approachDistance * _approachDistance) return _animationMovingValue;
    // Speeds up out of a stop, holds near half speed through the middle, reaches full speed
    // at the approach distance.
    const float x = std::sqrt(s) / _approachDistance;
    // The two halves meet at x = 0.5 with e = 0.5. For x = 0.25, 0.75 and 1 the curve gives about
    // 0.47, 0.53 and 1.
    const float e =
        x < 0.5f ? 2.f * x - 8.f * std::pow(x, 4.f) : 2.f * x - (1.f - std::pow(2.f - 2.f * x, 4.f) / 2.f);
    // The curve sinks to 0 with the distance; a minimum above zero keeps the character walking
    // until it is within the stopping distance.
    return std::max(e * _animationMovingValue, _animationMovingMinValue);
}

void RootMotionNavMeshAgent::SetAnimationLocomotionValueWithDamp(float value) {
    // SmoothDamp keeps its rate of change in locomotionVelocity between frames, so that field must
    // not be reset or shared.
    locomotionValue = platform::mathf::SmoothDamp(locomotionValue, value, locomotionVelocity,
                                                  _animationLocomotionValueDampTime,
                                                  platform::mathf::kInfinity, platform::Time::deltaTime());
    animator->SetFloat(locomotionParamHash, locomotionValue);
}

void RootMotionNavMeshAgent::OnAnimatorMove() {
    const platform::Vector3 p = animator->rootPosition();
    platform::Transform& body = transform();
    float height = p.y;
    if (isLife) {
        // While alive, the body takes its height from the agent and only x and z from root motion;
        // otherwise the animation also sets height and rotation.
        height = navAgent->nextPosition().y;
        navAgent->SetNextPosition(body.position());
        navAgent->SetVelocity(animator->velocity());
    } else {
        body.SetRotation(animator->rootRotation());
    }
    body.SetPosition({p.x, height, p.z});
}

float RootMotionNavMeshAgent::GetRemainingLinearSqrDistance(RemainingDistanceType distanceType) const {
    // Zero also means that no move is under way, so callers check destination_ first where the
    // difference matters. Otherwise the result is the squared straight line, height included, not
    // the length of the path.
    if (!destination_) return 0.f;
    platform::Vector3 point;
    switch (distanceType) {
        case RemainingDistanceType::PathEnd:
            point = wayPoints_.empty() ? *destination_ : wayPoints_.back();
            break;
        case RemainingDistanceType::WayPoint: point = *destination_; break;
        case RemainingDistanceType::SteeringPoint: point = navAgent->steeringTarget(); break;
        default:
            PLATFORM_ASSERT(false, "distanceType: no distance kind " +
                                       std::to_string(static_cast<std::int32_t>(distanceType)));
    }
    const platform::Vector3 offset = point - transform().position();
    return glm::dot(offset, offset);
}

float RootMotionNavMeshAgent::GetRemainingLinearDistance(RemainingDistanceType distanceType) const {
    return std::sqrt(GetRemainingLinearSqrDistance(distanceType));
}

bool RootMotionNavMeshAgent::TakeNextWayPoint(std::string_view logContext) {
    while (!wayPoints_.empty()) {
        const platform::Vector3 point = wayPoints_.front();
        wayPoints_.pop_front();
        // Set before the agent answers: if every remaining point is refused, this holds the last
        // of them, and StopMoving in Update measures the path end against it.
        destination_ = point;
        if (navAgent->SetDestination(point)) {
            // Distances are measured to the point the agent reports, which can differ from the one
            // requested.
            destination_ = navAgent->destination();
            return true;
        }
        platform::Log::Error(RefusedWayPoint(point), logContext);
    }
    return false;
}

bool RootMotionNavMeshAgent::SetDestination(const platform::Vector3& destination, StopCallback onMovingStop) {
    // Answers the previous move's callback before the new one is stored. The old move is therefore
    // over even if the agent refuses the new destination.
    StopMoving();
    if (!navAgent->SetDestination(destination)) {
        if (onMovingStop) onMovingStop(false);
        return false;
    }
    destination_ = navAgent->destination();
    onMovingStop_ = std::move(onMovingStop);
    return true;
}

void RootMotionNavMeshAgent::SetPath(std::span<const platform::Vector3> wayPoints,
                                     StopCallback onMovingStop) {
    StopMoving();
    // Must follow StopMoving, which clears the queue when it ends a move.
    wayPoints_.assign(wayPoints.begin(), wayPoints.end());
    // An empty path counts as completed at once, so the callback gets true.
    if (wayPoints_.empty()) {
        if (onMovingStop) onMovingStop(true);
        return;
    }
    if (TakeNextWayPoint(gameObject().name())) {
        onMovingStop_ = std::move(onMovingStop);
        return;
    }
    platform::Log::Error("No way-point of this path could be reached.", gameObject().name());
    // TakeNextWayPoint leaves the last refused point here; without the reset, Update would treat
    // it as a move under way.
    destination_.reset();
    if (onMovingStop) onMovingStop(false);
}

void RootMotionNavMeshAgent::StopMoving() {
    // Without a move nothing is answered, so repeated calls are harmless to the callback.
    if (!destination_) return;
    navAgent->ResetPath();
    const float stopping = navAgent->stoppingDistance();
    // Measured before the fields are cleared, since the path end comes from them. Stopping 3 away
    // from the last queued point with a stopping distance of 0.5 compares 9 with 0.25 and reports
    // false.
    const bool atPathEnd =
        GetRemainingLinearSqrDistance(RemainingDistanceType::PathEnd) <= stopping * stopping;
    destination_.reset();
    wayPoints_.clear();
    // Comes last, so that a move started by the callback is not wiped by the clearing above.
    Answer(onMovingStop_, atPathEnd);
}

bool RootMotionNavMeshAgent::SetForward(const platform::Vector3& forward, bool stopMoving,
                                        StopCallback onRotateStop) {
    // Ends the earlier turn even when the new facing is refused below.
    StopRotating();
    const platform::Vector3 flat(forward.x, 0.f, forward.z);
    // A vertical vector such as (0, 1, 0) flattens to zero length and has no direction to
    // normalise.
    if (glm::dot(flat, flat) < platform::mathf::kEpsilon) {
        platform::Log::Error("SetForward: no horizontal facing.", gameObject().name());
        if (onRotateStop) onRotateStop(true);
        return false;
    }
    if (destination_) {
        if (!stopMoving) {
            platform::Log::Error("Cannot turn while moving: pass stopMoving true.", gameObject().name());
            if (onRotateStop) onRotateStop(false);
            return false;
        }
        StopMoving();
    }
    targetForward_ = platform::Normalize(flat);
    onRotateStop_ = std::move(onRotateStop);
    return true;
}

void RootMotionNavMeshAgent::StopRotating() {
    if (!targetForward_) return;
    // Taken before the reset, because the result tells whether the body had come within
    // RotateStopAngle of the wanted facing.
    const float angle = platform::Angle(transform().forward(), *targetForward_);
    targetForward_.reset();
    Answer(onRotateStop_, angle < RotateStopAngle);
}

bool RootMotionNavMeshAgent::MoveCharacter(const platform::Vector3& targetPosition, bool stopMoving) {
    platform::NavMeshHit hit;
    if (!platform::NavMesh::SamplePosition(targetPosition, hit, _maxNavMeshSampleDistance, _navMeshAreaMask))
        return false;
    // The body goes to the sampled point on the navigation mesh, not to the requested position; if
    // none is found, nothing has changed.
    transform().SetPosition(hit.position);
    if (stopMoving) {
        navAgent->Warp(hit.position);
        // The body has already been moved, so the callback's result depends on the new place, not
        // the old one.
        StopMoving();
        return true;
    }
    if (!destination_) return true;
    navAgent->Warp(hit.position);
    // Requests a path from the new place to the same way-point; the queue and the callback stay as
    // they are.
    navAgent->SetDestination(*destination_);
    return true;
}

void RootMotionNavMeshAgent::SetCanUpDatePosition(bool canUpDate) { navAgent->SetUpdatePosition(canUpDate); }

void RootMotionNavMeshAgent::SetStopDistance(float distance) {
    navAgent->SetStoppingDistance(distance);
    // Equal distances leave no slow-down zone: the distance no longer lowers the speed until the
    // character is within the stopping distance.
    _approachDistance = distance;
}

void RootMotionNavMeshAgent::SetIsLife(bool islife) {
    // While false, Update does nothing and OnAnimatorMove follows the animation alone. The
    // destination, queue and pending callbacks are kept, not answered.
    isLife = islife;
    navAgent->SetEnabled(islife);
}

}  // namespace game
