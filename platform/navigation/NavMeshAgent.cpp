/*
 * Ties a game object to one agent of the Detour crowd, addressed by crowdIndex_, where -1 means it
 * has none. Enabling registers with the NavigationWorld and tries to place the agent; disabling
 * gives the crowd slot back. Before the crowd moves, PrepareMove picks up changes of the transform
 * and decides on braking; afterwards ApplyMove copies position and facing back. writtenPosition_
 * links the two: a transform that differs from it was moved by other code. Settings live in the
 * fields and reach the crowd through UpdateParameters, so they outlast any single crowd agent.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <limits>
#include <string>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/navigation/NavigationWorld.h"

namespace platform {
namespace {

/// Below this speed the facing stays as it is. [Units: m/s]
constexpr float kTurnSpeed = 0.05f;

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

// Covers the states between a request and a planned path. A failed or absent target is not
// pending, so a caller waiting for the path does not wait on it forever.
bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// The crowd index, destination and braking flag keep their defaults: with a shared index, two
// components would drive and remove the same crowd agent.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed_(other.speed_),
      angularSpeed_(other.angularSpeed_),
      acceleration_(other.acceleration_),
      stoppingDistance_(other.stoppingDistance_),
      radius_(other.radius_),
      height_(other.height_),
      updatePosition_(other.updatePosition_),
      updateRotation_(other.updateRotation_) {}

// Place, LeaveCrowd and OnDisable test the result for null; the other users rely on crowdIndex_ >=
// 0 instead.
NavigationWorld* NavMeshAgent::world() const { return Engine::Current().FindSystem<NavigationWorld>(); }

void NavMeshAgent::SetSpeed(float speed) {
    PLATFORM_ASSERT(speed >= 0.f, "NavMeshAgent::SetSpeed: speed " + std::to_string(speed) + " must be >= 0");
    speed_ = speed;
    UpdateParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    PLATFORM_ASSERT(acceleration >= 0.f, "NavMeshAgent::SetAcceleration: acceleration " +
                                             std::to_string(acceleration) + " must be >= 0");
    acceleration_ = acceleration;
    UpdateParameters();
}

void NavMeshAgent::SetRadius(float radius) {
    PLATFORM_ASSERT(radius > 0.f,
                    "NavMeshAgent::SetRadius: radius " + std::to_string(radius) + " must be > 0");
    radius_ = radius;
    UpdateParameters();
}

void NavMeshAgent::SetHeight(float height) {
    PLATFORM_ASSERT(height > 0.f,
                    "NavMeshAgent::SetHeight: height " + std::to_string(height) + " must be > 0");
    height_ = height;
    UpdateParameters();
}

void NavMeshAgent::SetUpdatePosition(bool update) {
    // From now on the transform is followed again, from where game code left it.
    if (update && !updatePosition_) writtenPosition_ = transform().position();
    updatePosition_ = update;
}

void NavMeshAgent::UpdateParameters() {
    // Off the mesh the fields alone hold the settings; Place sends them once there is an agent.
    if (crowdIndex_ < 0) return;
    dtCrowdAgentParams p{};
    p.radius = radius_;
    p.height = height_;
    p.maxAcceleration = acceleration_;
    // A top speed of 0 stops the agent while its target and path stay in the crowd, so it can go
    // on as soon as braking ends.
    p.maxSpeed = braking_ ? 0.f : speed_;
    // Both ranges grow with the agent: the default radius of 0.5 gives 4 m for neighbours and 15 m
    // for path shortcuts.
    p.collisionQueryRange = radius_ * 8.f;
    p.pathOptimizationRange = radius_ * 30.f;
    p.separationWeight = 2.f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    world()->crowd()->updateAgentParameters(crowdIndex_, &p);
}

void NavMeshAgent::OnEnable() {
    Engine::Current().System<NavigationWorld>().Add(*this);
    // A failure here is not final, as PrepareMove tries again while there is no crowd agent.
    Place(transform().position());
}

void NavMeshAgent::OnDisable() {
    LeaveCrowd();
    // Otherwise Place would ask for the old destination when the agent is enabled again.
    hasDestination_ = false;
    if (NavigationWorld* w = world()) w->Remove(*this);
}

// Replaces the crowd agent with a new one at the nearest mesh point. The mesh is searched first,
// so when no point is in reach the old agent stays as it was and the caller decides what to do
// with it.
bool NavMeshAgent::Place(const Vector3& position) {
    NavigationWorld* w = world();
    unsigned int polygon = 0;
    Vector3 nearest;
    if (!w || !w->crowd() ||
        !w->FindNearest(position, NavigationWorld::kPlacementReach, -1, polygon, nearest))
        return false;
    // The old slot is freed before a new one is taken, so moving an agent works in a full crowd
    // too.
    LeaveCrowd();
    dtCrowdAgentParams p{};
    p.radius = radius_;
    p.height = height_;
    crowdIndex_ = w->crowd()->addAgent(&nearest.x, &p);
    if (crowdIndex_ < 0) {
        Log::Warning("The navigation crowd is full: this agent stays off the mesh", gameObject().name());
        return false;
    }
    // Must come before UpdateParameters, or the new agent could start with a top speed of 0.
    braking_ = false;
    UpdateParameters();
    if (updatePosition_) transform().SetPosition(nearest);
    // Read back rather than copied from nearest, because PrepareMove compares exactly and a
    // rounding difference in the transform would look like a move by game code.
    writtenPosition_ = transform().position();
    // The new crowd agent knows no target, so a destination that is still set has to be requested
    // again.
    if (hasDestination_) RequestTarget(destination_);
    return true;
}

void NavMeshAgent::LeaveCrowd() {
    if (crowdIndex_ >= 0)
        if (NavigationWorld* w = world(); w && w->crowd()) w->crowd()->removeAgent(crowdIndex_);
    // Cleared even when the world or its crowd is already gone, so a second call does nothing.
    crowdIndex_ = -1;
}

// Needs crowdIndex_ >= 0. The stored destination changes only after the crowd has accepted the
// request, so a refusal leaves the previous one in place.
bool NavMeshAgent::RequestTarget(const Vector3& target) {
    NavigationWorld& w = *world();
    unsigned int polygon = 0;
    Vector3 nearest;
    if (!w.FindNearest(target, NavigationWorld::kDestinationReach, -1, polygon, nearest)) return false;
    // Callers that chase a point ask for it every step: the same point keeps the planned way.
    const unsigned char state = w.crowd()->getAgent(crowdIndex_)->targetState;
    const bool planned = state == DT_CROWDAGENT_TARGET_VALID || Pending(state);
    // The snapped points are compared, so different targets that share a nearest mesh point also
    // keep the path. A failed target does not count as planned and is requested again.
    if (hasDestination_ && planned && nearest == destination_) return true;
    if (!w.crowd()->requestMoveTarget(crowdIndex_, polygon, &nearest.x)) return false;
    destination_ = nearest;
    hasDestination_ = true;
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) { return crowdIndex_ >= 0 && RequestTarget(target); }

Vector3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : nextPosition(); }

void NavMeshAgent::ResetPath() {
    if (crowdIndex_ >= 0) world()->crowd()->resetMoveTarget(crowdIndex_);
    hasDestination_ = false;
}

bool NavMeshAgent::hasPath() const {
    return crowdIndex_ >= 0 && hasDestination_ &&
           world()->crowd()->getEditableAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    return crowdIndex_ >= 0 && hasDestination_ &&
           Pending(world()->crowd()->getEditableAgent(crowdIndex_)->targetState);
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    std::vector<Vector3> corners;
    if (!hasPath()) return corners;
    const dtCrowdAgent& a = *world()->crowd()->getEditableAgent(crowdIndex_);
    // The crowd agent holds only its next few corners, so the whole way is worked out from its
    // polygon corridor on each call.
    world()->StraightPath(ToVector(a.npos), ToVector(a.corridor.getTarget()), a.corridor.getPath(),
                          a.corridor.getPathCount(), corners);
    return corners;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (!hasPath()) return nextPosition();
    const dtCrowdAgent& a = *world()->crowd()->getEditableAgent(crowdIndex_);
    // The corners are packed as x, y, z triples, so the start of the array is the nearest corner.
    return a.ncorners > 0 ? ToVector(a.cornerVerts) : ToVector(a.npos);
}

float NavMeshAgent::remainingDistance() const {
    // Infinity keeps a test such as "remaining distance <= stopping distance" from reporting
    // arrival before a path exists.
    if (pathPending()) return std::numeric_limits<float>::infinity();
    const std::vector<Vector3> corners = pathCorners();
    float length = 0.f;
    // Sums the legs between neighbouring corners: (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7. Fewer
    // than two corners give 0.
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

Vector3 NavMeshAgent::nextPosition() const {
    return crowdIndex_ >= 0 ? ToVector(world()->crowd()->getEditableAgent(crowdIndex_)->npos)
                            : transform().position();
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
    if (crowdIndex_ < 0) return;
    NavigationWorld& w = *world();
    dtCrowdAgent& a = *w.crowd()->getEditableAgent(crowdIndex_);
    // The corridor slides the point along the surface and stops it at walls, so the position is
    // then taken from the corridor, not from the argument. Filter 0 is the agent's own, as
    // UpdateParameters leaves its filter type at zero.
    a.corridor.movePosition(&position.x, w.query(), w.crowd()->getFilter(0));
    dtVcopy(a.npos, a.corridor.getPos());
}

Vector3 NavMeshAgent::velocity() const {
    return crowdIndex_ >= 0 ? ToVector(world()->crowd()->getEditableAgent(crowdIndex_)->vel) : axis::zero;
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    if (crowdIndex_ >= 0) dtVcopy(world()->crowd()->getEditableAgent(crowdIndex_)->vel, &velocity.x);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled()) return false;
    // Cleared first, because Place requests any destination that is still set.
    hasDestination_ = false;
    return Place(position);
}

// Length from the agent through the corners the crowd currently holds. It is the whole way left
// only if the last of them is the path's end, which PrepareMove checks before using it.
float NavMeshAgent::CornerDistance() const {
    const dtCrowdAgent& a = *world()->crowd()->getEditableAgent(crowdIndex_);
    float length = 0.f;
    const float* from = a.npos;
    for (int i = 0; i < a.ncorners; ++i) {
        length += dtVdist(from, &a.cornerVerts[3 * i]);
        from = &a.cornerVerts[3 * i];
    }
    return length;
}

void NavMeshAgent::PrepareMove() {
    const Vector3 position = transform().position();
    if (crowdIndex_ < 0) {
        Place(position);
        return;
    }
    // With updatePosition_ off, the transform is ignored here and may drift from the agent. A
    // successful Place falls through to the braking check with the new agent.
    if (updatePosition_ && position != writtenPosition_ && !Place(position)) {
        LeaveCrowd();  // moved away from the mesh
        return;
    }
    const dtCrowdAgent& a = *world()->crowd()->getEditableAgent(crowdIndex_);
    // Without the end flag more corners follow, and the sum would be too short and brake the agent
    // too early.
    const bool nearEnd = a.ncorners > 0 && (a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END);
    // With a stopping distance of 2 and 1.8 m left this is true and the top speed drops to 0; a
    // new destination further off makes it false and restores the speed.
    const bool brake = hasDestination_ && a.targetState == DT_CROWDAGENT_TARGET_VALID && nearEnd &&
                       CornerDistance() <= stoppingDistance_;
    if (brake != braking_) {
        braking_ = brake;
        UpdateParameters();
    }
}

void NavMeshAgent::ApplyMove(float deltaTime) {
    if (crowdIndex_ < 0) return;
    const dtCrowdAgent& a = *world()->crowd()->getEditableAgent(crowdIndex_);
    Transform& t = transform();
    if (updatePosition_) {
        t.SetPosition(ToVector(a.npos));
        writtenPosition_ = t.position();
    }
    // Height is left out so that walking up or down a slope does not pitch the object.
    const Vector3 motion(a.vel[0], 0.f, a.vel[2]);
    // A near-zero motion has no usable direction, and LookRotation would answer zero with
    // identity, turning a standing agent to face forward. At 120 degrees/s, a step of 0.02 s turns
    // by at most 2.4 degrees.
    if (updateRotation_ && glm::length(motion) > kTurnSpeed)
        t.SetRotation(
            rotation::RotateTowards(t.rotation(), rotation::LookRotation(motion), angularSpeed_ * deltaTime));
}

}  // namespace platform
