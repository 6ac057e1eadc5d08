#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector.h"

namespace platform {

class NavigationWorld;

/// Walks its object over the navigation mesh: it plans the shortest way to a destination,
/// steers along it each frame (after Update) keeping apart from other agents, stops within its
/// stopping distance, and writes the object's position (updatePosition) and turns its facing
/// towards its motion (updateRotation). A running agent stands on the mesh point nearest its
/// transform (within NavigationWorld::kPlacementReach); moving the transform from game code
/// moves the agent there. Queries answer as for an idle agent while it is off or off the mesh.
class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent() = default;
    /// A copy takes the settings; it has no path and stands where its own transform is.
    NavMeshAgent(const NavMeshAgent& other);

    /// Top speed. [Units: m/s] [Limit: >= 0]
    float speed() const { return speed_; }
    void SetSpeed(float speed);
    /// How fast the facing turns towards the motion. [Units: degrees/s] [Limit: >= 0]
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    /// [Units: m/s²] [Limit: >= 0]
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    /// The agent stops once the way left to its destination is this short. [Units: m] [Limit: >= 0]
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    /// Other agents keep this far away. [Units: m] [Limit: > 0]
    float radius() const { return radius_; }
    void SetRadius(float radius);
    /// [Units: m] [Limit: > 0]
    float height() const { return height_; }
    void SetHeight(float height);
    /// Whether the agent writes its position to the transform after each move.
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool update);
    /// Whether the agent turns the transform towards its motion.
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }

    /// Standing on the mesh (running and placed).
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    /// Starts walking to the mesh point nearest `target` (within NavigationWorld::
    /// kDestinationReach). False, and nothing changes, when the agent is off, off the mesh, or
    /// no mesh is near the target.
    bool SetDestination(const Vector3& target);
    /// The accepted destination on the mesh; the agent's position when it has none.
    Vector3 destination() const;
    /// Drops the path: the agent slows to a stop.
    void ResetPath();
    /// A path to the destination has been planned.
    bool hasPath() const;
    /// The path to a new destination is still being planned (it is, at the latest, in the next
    /// frame's move).
    bool pathPending() const;
    /// The corners of the path from the agent's position to the end, both included; empty
    /// without a path.
    std::vector<Vector3> pathCorners() const;
    /// The next corner the agent walks towards; its position without a path.
    Vector3 steeringTarget() const;
    /// The length of the way left along the path corners; 0 without a path, infinity while
    /// pending. [Units: m]
    float remainingDistance() const;

    /// The agent's own position on the mesh, which the transform follows when updatePosition.
    Vector3 nextPosition() const;
    /// Moves the agent towards `position` along the mesh surface (it does not pass walls).
    void SetNextPosition(const Vector3& position);
    /// [Units: m/s]
    Vector3 velocity() const;
    /// Replaces the current velocity; steering goes on from it in the next move.
    void SetVelocity(const Vector3& velocity);
    /// Puts the agent on the mesh point nearest `position` (within kPlacementReach), with no
    /// path; the transform goes there too when updatePosition. False when no mesh is near.
    bool Warp(const Vector3& position);

    // See Behaviour.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    /// Stands the agent on the mesh near `position`, keeping its destination if it has one.
    bool Place(const Vector3& position);
    bool RequestTarget(const Vector3& target);
    float CornerDistance() const;
    void LeaveCrowd();
    void UpdateParameters();
    /// Before the crowd moves: placement, moves of the transform, and stopping near the end.
    void PrepareMove();
    /// After the crowd moved: writes the transform.
    void ApplyMove(float deltaTime);
    NavigationWorld* world() const;

    float speed_ = 3.5f;
    float angularSpeed_ = 120.f;
    float acceleration_ = 8.f;
    float stoppingDistance_ = 0.f;
    float radius_ = 0.5f;
    float height_ = 2.f;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool hasDestination_ = false;
    bool braking_ = false;
    int crowdIndex_ = -1;
    Vector3 destination_{0.f};
    Vector3 writtenPosition_{0.f};
};

}  // namespace platform
