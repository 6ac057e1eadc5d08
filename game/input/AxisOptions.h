#pragma once

namespace game {

/// Which axes an on-screen stick reports; the values are fixed.
enum class AxisOptions : int {
    Both = 0,
    Horizontal = 1,
    Vertical = 2,
};

}  // namespace game
