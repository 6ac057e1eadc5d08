#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace game {

/// A map as the game data lays it out on the ground plane: x across, z ahead, yaw in degrees
/// about the vertical.
struct MapLayout {
    /// How far any coordinate of a map lies from the origin. [Units: m]
    static constexpr float kMaxExtent = 1000.f;
    /// The longest side of the ground: what the navigation bake covers in a few megabytes.
    /// [Units: m]
    static constexpr float kMaxGroundSize = 400.f;
    /// The smallest side of the ground or a wall. [Units: m]
    static constexpr float kMinSize = 0.05f;
    static constexpr float kMaxWallHeight = 50.f;
    /// A yaw turns at most one full turn either way. [Units: degrees]
    static constexpr float kMaxYaw = 360.f;
    static constexpr std::size_t kMaxWalls = 256;
    static constexpr std::size_t kMaxParts = 32;
    static constexpr std::size_t kMaxSpawns = 32;

    struct Wall {
        /// Centre, on the ground. [Units: m]
        platform::Vector2 center{0.f};
        /// Width (x) and depth (z). [Units: m] [Limit: kMinSize..kMaxGroundSize]
        platform::Vector2 size{1.f};
        /// [Units: m] [Limit: kMinSize..kMaxWallHeight]
        float height = 1.f;
    };
    struct Spawn {
        std::string monsterID;
        /// On the ground. [Units: m]
        platform::Vector2 pos{0.f};
        /// [Units: degrees] [Limit: -kMaxYaw..kMaxYaw]
        float yaw = 180.f;
    };
    struct Part {
        /// On the ground. [Units: m]
        platform::Vector2 player{0.f};
        /// [Units: degrees] [Limit: -kMaxYaw..kMaxYaw]
        float playerYaw = 0.f;
        /// The part is cleared when its last enemy falls. [Limit: 1..kMaxSpawns]
        std::vector<Spawn> spawns;
    };

    std::string ID;
    /// Centre and size of the ground. [Units: m] [Limit: centre -kMaxExtent..kMaxExtent,
    /// size kMinSize..kMaxGroundSize]
    platform::Vector2 groundCenter{0.f};
    platform::Vector2 groundSize{40.f, 120.f};
    platform::Color groundColor{0.45f, 0.7f, 0.35f, 1.f};
    /// [Limit: 0..kMaxWalls]
    std::vector<Wall> walls;
    /// [Limit: 1..kMaxParts]
    std::vector<Part> parts;
};

}  // namespace game
