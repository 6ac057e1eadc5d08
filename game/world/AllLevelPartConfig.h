#pragma once

#include <vector>

#include "game/world/LevelPartConfig.h"

namespace game {

/// One part of a map: its enemy spawns and where the player stands for it.
struct AllLevelPartConfig {
    std::vector<LevelPartConfig> all;
    /// Position and rotation of the player for the part (an object inside the map).
    platform::Ref<platform::Transform> playerPos;
};

}  // namespace game
