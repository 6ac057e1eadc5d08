#include "mesh_slicing/slicing/VertexGrid.h"

#include <algorithm>
#include <cmath>

namespace slicing {
namespace {

// Keeps cell coordinates far from overflow; clamping is monotone, so neighbours stay neighbours.
constexpr double kCoordinateLimit = 1e15;
// A cell a little larger than the range absorbs the rounding of the division.
constexpr double kCellMargin = 1.001;

}  // namespace

VertexGrid::VertexGrid(const std::vector<platform::Vector3>& positions, float squaredRange)
    : cellSize_(std::sqrt(static_cast<double>(squaredRange)) * kCellMargin) {
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (IsFinite(positions[i])) cells_[CellOf(positions[i])].push_back(static_cast<int>(i));
}

std::size_t VertexGrid::CellHash::operator()(const Cell& c) const {
    auto h = static_cast<std::uint64_t>(c.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(c.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(c.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}

bool VertexGrid::IsFinite(const platform::Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

VertexGrid::Cell VertexGrid::CellOf(const platform::Vector3& p) const {
    return {Coordinate(p.x), Coordinate(p.y), Coordinate(p.z)};
}

std::int64_t VertexGrid::Coordinate(float value) const {
    const double cell = std::floor(static_cast<double>(value) / cellSize_);
    return static_cast<std::int64_t>(std::clamp(cell, -kCoordinateLimit, kCoordinateLimit));
}

}  // namespace slicing
