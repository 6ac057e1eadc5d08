#pragma once

#include <cstdint>

namespace game {

/// The point that RootMotionNavMeshAgent measures the distance still to go against.
enum class RemainingDistanceType : std::int32_t {
    /// The last queued way-point, or the current way-point when none is queued.
    PathEnd = 0,
    /// The way-point being walked to.
    WayPoint = 1,
    /// The next corner of the navigation agent's path.
    SteeringPoint = 2,
};

}  // namespace game
