#pragma once

#include <memory>
#include <vector>

#include "platform/base/Result.h"
#include "platform/core/EngineSystem.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshHit.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

class Engine;
class NavMeshAgent;
class NavMeshSource;

/// The engine's navigation (over Recast/Detour): the baked mesh, nearest-point and path
/// queries, and the crowd that moves the running NavMeshAgents after Update.
///
/// Areas: every baked polygon is of area 0 ("Walkable"); an area mask holds one bit per area
/// (-1: all areas).
class NavigationWorld final : public EngineSystem {
public:
    /// How far from its position an agent finds the mesh to stand on, on each axis. [Units: m]
    static constexpr float kPlacementReach = 1.f;
    /// How far from a destination the mesh may lie for the destination to be accepted, on each
    /// axis. [Units: m]
    static constexpr float kDestinationReach = 2.f;

    explicit NavigationWorld(Engine& engine);
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;

    /// Bakes a new mesh from the running NavMeshSource components (the obstacles among them
    /// carved out), replacing the old one; call it after a level map is built. Running agents
    /// are put back on the new mesh with no path. A Failed error, and no mesh, when nothing is
    /// walkable or the bake cannot be made (see NavMeshBaker::Bake).
    Result<void> Build(const NavMeshBuildSettings& settings = {});
    /// The same from geometry in world space.
    Result<void> Build(const NavMeshGeometry& walkable, const NavMeshGeometry& obstacles,
                       const NavMeshBuildSettings& settings = {});
    /// Starts baking the mesh of this geometry on a worker thread, so that a caller can bake
    /// a level's mesh while it waits for something else: the next Build of equal geometry and
    /// settings takes that bake (waiting for it when it is not done) instead of baking again.
    /// Any other Build bakes its own and drops it. The current mesh stays until a Build.
    void BakeAhead(NavMeshGeometry walkable, NavMeshGeometry obstacles,
                   const NavMeshBuildSettings& settings = {});
    bool hasMesh() const;

    /// The nearest mesh point within `maxDistance` (straight-line) of `point` on an area of
    /// `areaMask`.
    bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) const;
    /// The corners of the shortest way from `from` to `to` (both within kDestinationReach of the
    /// mesh), start and end included. A path that cannot reach `to` ends at the nearest point.
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                       std::vector<Vector3>& corners) const;

    /// Steers and moves the agents, then writes their transforms. See EngineSystem.
    void OnAfterUpdate(float deltaTime) override;

    /// The baked Detour mesh, for tools and benchmarks; nullptr without a mesh.
    const dtNavMesh* detourMesh() const;

private:
    friend class NavMeshAgent;
    friend class NavMeshSource;

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Add(NavMeshSource& source);
    void Remove(NavMeshSource& source);
    dtCrowd* crowd() const;
    dtNavMeshQuery* query() const;
    /// The mesh point nearest `point` within `reach` on each axis, and its polygon.
    bool FindNearest(const Vector3& point, float reach, int areaMask, unsigned int& polygon,
                     Vector3& nearest) const;
    /// The corners of the straight way from `start` to `end` through `path`'s polygons.
    void StraightPath(const Vector3& start, const Vector3& end, const unsigned int* path, int pathCount,
                      std::vector<Vector3>& corners) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
