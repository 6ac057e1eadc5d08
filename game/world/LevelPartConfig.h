#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

/// One enemy spawn of a map part.
struct LevelPartConfig {
    /// Position and rotation of the spawned enemy (an object inside the map).
    platform::Ref<platform::Transform> pos;
    /// MonsterConfig::ID of the enemy.
    std::string monsterID;
};

}  // namespace game
