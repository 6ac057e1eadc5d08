#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace game {

/// A map as the game data lays it out on the ground plane: x across, z ahead, yaw in degrees
/// about the vertical.
struct MapLayout {
    struct Wall {
        /// Centre on the ground. [Units: m]
        platform::Vector2 center{0.f};
        /// Width (x) and depth (z). [Units: m] [Limit: > 0]
        platform::Vector2 size{1.f};
        /// [Units: m] [Limit: > 0]
        float height = 1.f;
    };
    struct Spawn {
        std::string monsterID;
        platform::Vector2 pos{0.f};
        float yaw = 180.f;
    };
    struct Part {
        platform::Vector2 player{0.f};
        float playerYaw = 0.f;
        std::vector<Spawn> spawns;
    };

    std::string ID;
    /// Centre and size of the ground. [Units: m]
    platform::Vector2 groundCenter{0.f};
    platform::Vector2 groundSize{40.f, 120.f};
    platform::Color groundColor{0.45f, 0.7f, 0.35f, 1.f};
    std::vector<Wall> walls;
    std::vector<Part> parts;
};

}  // namespace game
