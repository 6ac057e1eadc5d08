#pragma once
// Buckets vertex positions into cubes a little larger than a merge range, so that the vertex
// merge compares a vertex only with those near enough to match.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector.h"

namespace slicing {

/// Positions in cells of edge >= the range: two positions closer than the range lie in the
/// same or neighbouring cells. Positions that are not finite are left out (they match nothing).
class VertexGrid {
public:
    /// [Limit: squaredRange > 0]
    VertexGrid(const std::vector<platform::Vector3>& positions, float squaredRange);

    /// Calls `visit(index)` for every indexed position in the 27 cells around `p`, each cell's
    /// indices in increasing order.
    template <class Visit>
    void ForEachNear(const platform::Vector3& p, Visit&& visit) const {
        if (!IsFinite(p)) return;
        const Cell c = CellOf(p);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const auto found = cells_.find(Cell{c.x + dx, c.y + dy, c.z + dz});
                    if (found == cells_.end()) continue;
                    for (int i : found->second) visit(i);
                }
    }

private:
    struct Cell {
        std::int64_t x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const;
    };

    static bool IsFinite(const platform::Vector3& p);
    Cell CellOf(const platform::Vector3& p) const;
    std::int64_t Coordinate(float value) const;

    double cellSize_;
    std::unordered_map<Cell, std::vector<int>, CellHash> cells_;
};

}  // namespace slicing
