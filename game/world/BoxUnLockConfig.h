#pragma once

#include <cstdint>

#include "game/world/UserData.h"

namespace game {

/// One row of the slot unlock table.
struct BoxUnLockConfig {
    /// Box slot index. [Limit: 0..kMaxIndex]
    std::int32_t index = 0;
    static constexpr std::int32_t kMaxIndex = UserData::kMaxBoxSlots - 1;
    /// Level index from which the slot is usable (shown as unlockLevel + 1).
    /// [Limit: 0..UserData::kMaxLevelIndex]
    std::int32_t unlockLevel = 0;
};

}  // namespace game
