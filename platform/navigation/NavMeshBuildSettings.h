#pragma once

namespace platform {

/// How a navigation mesh is baked: the agent it is made for and the resolution of the bake.
struct NavMeshBuildSettings {
    /// Walls and obstacles are kept this far from the mesh. [Units: m] [Limit: > 0]
    float agentRadius = 0.5f;
    /// Lowest clearance an agent walks under. [Units: m] [Limit: > 0]
    float agentHeight = 2.f;
    /// Highest step an agent walks up. [Units: m] [Limit: >= 0]
    float maxClimb = 0.4f;
    /// Steepest walkable slope. [Units: degrees] [Limit: 0..90]
    float maxSlope = 45.f;
    /// Horizontal size of a voxel of the bake: smaller is finer and slower. [Units: m] [Limit: > 0]
    float cellSize = 0.2f;
    /// Vertical size of a voxel. [Units: m] [Limit: > 0]
    float cellHeight = 0.1f;
    /// Agents that may walk at the same time. [Limit: >= 1]
    int maxAgents = 128;

    bool operator==(const NavMeshBuildSettings&) const = default;
};

}  // namespace platform
