#pragma once

#include <cstdint>

namespace game {

/// One row of the slot unlock table.
struct BoxUnLockConfig {
    /// Box slot index.
    std::int32_t index = 0;
    /// Level index from which the slot is usable (shown as unlockLevel + 1).
    std::int32_t unlockLevel = 0;
};

}  // namespace game
