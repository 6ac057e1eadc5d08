#pragma once

#include <string>

namespace game {

/// One box slot of the saved record.
struct UserMonsterConfig {
    /// MonsterConfig::ID of the monster in the slot; empty for an empty box.
    std::string boxMonsterId;
    /// The slot lies beyond the base slots (added by a rewarded video).
    bool isExtraSlot = false;
};

}  // namespace game
