#pragma once

#include <string>

namespace game {

/// One row of the level table: the map the level plays.
struct LevelConfig {
    /// MapConfig::ID of the level's map.
    std::string LevelId;
};

}  // namespace game
