#include "mesh_slicing/slicing/VertexGrid.h"

#include <algorithm>
#include <cmath>

namespace slicing {
namespace {

// Larger cells mean fewer neighbours to look in: a position reaches across a cell's face only
// within one range of it, a quarter of the cell.
constexpr double kCellsPerRange = 4.0;
// The reach is widened a little to absorb the rounding of the division.
constexpr double kReach = 1.01 / kCellsPerRange;
// Keeps cell coordinates far from overflow; a clamped coordinate reaches both neighbours.
constexpr double kCoordinateLimit = 1e15;

}  // namespace

VertexGrid::VertexGrid(const std::vector<platform::Vector3>& positions, float squaredRange)
    : cellSize_(std::sqrt(static_cast<double>(squaredRange)) * kCellsPerRange) {
    cells_.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const platform::Vector3& p = positions[i];
        if (IsFinite(p))
            cells_[Cell{ReachOf(p.x).cell, ReachOf(p.y).cell, ReachOf(p.z).cell}].push_back(
                static_cast<int>(i));
    }
}

std::size_t VertexGrid::CellHash::operator()(const Cell& c) const {
    // Odd multipliers spread each axis, the finaliser of splitmix64 mixes them.
    std::uint64_t h = static_cast<std::uint64_t>(c.x) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(c.y) * 0xC2B2AE3D27D4EB4Full ^
                      static_cast<std::uint64_t>(c.z) * 0x165667B19E3779F9ull;
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 31;
    return static_cast<std::size_t>(h);
}

bool VertexGrid::IsFinite(const platform::Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

VertexGrid::Reach VertexGrid::ReachOf(float value) const {
    const double scaled = static_cast<double>(value) / cellSize_;
    const double cell = std::floor(scaled);
    if (std::abs(cell) >= kCoordinateLimit)
        return {static_cast<std::int64_t>(std::clamp(cell, -kCoordinateLimit, kCoordinateLimit)), -1, 1};
    const double within = scaled - cell;  // 0 to 1 across the cell
    return {static_cast<std::int64_t>(cell), within < kReach ? -1 : 0, within > 1.0 - kReach ? 1 : 0};
}

}  // namespace slicing
