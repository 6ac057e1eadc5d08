#include "mesh_slicing/slicing/VertexGrid.h"

#include <algorithm>
#include <cmath>

namespace slicing {
namespace {

// Larger cells mean fewer neighbours to look in: a position reaches across a cell's face only
// within one range of it, an eighth of the cell.
constexpr double kCellsPerRange = 8.0;
// The reach is widened a little to absorb the rounding of the division.
constexpr double kReach = 1.01 / kCellsPerRange;
// Keeps cell coordinates far from overflow; a clamped coordinate reaches both neighbours.
constexpr double kCoordinateLimit = 1e15;

}  // namespace

// The cells are found first (the table grows to stay at most half full), then each cell's run
// of indices is laid out and filled.
VertexGrid::VertexGrid(const std::vector<platform::Vector3>& positions, float squaredRange)
    : perCell_(1.0 / (std::sqrt(static_cast<double>(squaredRange)) * kCellsPerRange)), slots_(16) {
    std::size_t cells = 0;
    for (const platform::Vector3& p : positions) {
        if (!IsFinite(p)) continue;
        const Cell cell = CellOf(p);
        Slot& slot = slots_[SlotOf(cell)];
        if (slot.count++ > 0) continue;
        slot.cell = cell;
        if (2 * ++cells > slots_.size()) Grow();
    }
    std::uint32_t next = 0;
    for (Slot& slot : slots_) {
        slot.first = next;
        next += slot.count;
    }
    indices_.resize(next);
    std::vector<std::uint32_t> filled(slots_.size(), 0);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!IsFinite(positions[i])) continue;
        const std::size_t s = SlotOf(CellOf(positions[i]));
        indices_[slots_[s].first + filled[s]++] = static_cast<int>(i);
    }
}

void VertexGrid::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old)
        if (slot.count > 0) slots_[SlotOf(slot.cell)] = slot;
}

std::size_t VertexGrid::Hash(const Cell& c) {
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

std::size_t VertexGrid::SlotOf(const Cell& cell) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = Hash(cell) & mask;
    while (slots_[s].count > 0 && !(slots_[s].cell == cell)) s = (s + 1) & mask;
    return s;
}

bool VertexGrid::IsFinite(const platform::Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

VertexGrid::Cell VertexGrid::CellOf(const platform::Vector3& p) const {
    return {ReachOf(p.x).cell, ReachOf(p.y).cell, ReachOf(p.z).cell};
}

VertexGrid::Reach VertexGrid::ReachOf(float value) const {
    const double scaled = static_cast<double>(value) * perCell_;
    const double cell = std::floor(scaled);
    if (std::abs(cell) >= kCoordinateLimit)
        return {static_cast<std::int64_t>(std::clamp(cell, -kCoordinateLimit, kCoordinateLimit)), -1, 1};
    const double within = scaled - cell;  // 0 to 1 across the cell
    return {static_cast<std::int64_t>(cell), within < kReach ? -1 : 0, within > 1.0 - kReach ? 1 : 0};
}

}  // namespace slicing
