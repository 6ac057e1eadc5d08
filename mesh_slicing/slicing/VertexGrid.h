#pragma once
// Buckets vertex positions into cubes a few times larger than a merge range, so that the vertex
// merge compares a vertex only with those near enough to match.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector.h"

namespace slicing {

/// Positions in cells of kCellsPerRange ranges: a position closer than the range to another
/// lies in the same cell or in a neighbour across a face, edge or corner that it is within the
/// range of. Positions that are not finite are left out (they match nothing).
class VertexGrid {
public:
    /// [Limit: squaredRange > 0]
    VertexGrid(const std::vector<platform::Vector3>& positions, float squaredRange);

    /// Calls `visit(index)` for every indexed position in the cells that may hold positions
    /// within the range of `p`, each cell's indices in increasing order.
    template <class Visit>
    void ForEachNear(const platform::Vector3& p, Visit&& visit) const {
        if (!IsFinite(p)) return;
        Reach rx = ReachOf(p.x), ry = ReachOf(p.y), rz = ReachOf(p.z);
        for (std::int64_t dx = rx.low; dx <= rx.high; ++dx)
            for (std::int64_t dy = ry.low; dy <= ry.high; ++dy)
                for (std::int64_t dz = rz.low; dz <= rz.high; ++dz) {
                    const auto found = cells_.find(Cell{rx.cell + dx, ry.cell + dy, rz.cell + dz});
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
    /// A coordinate's cell and the neighbours (-1, 0 or +1) along that axis it reaches.
    struct Reach {
        std::int64_t cell;
        int low, high;
    };

    static bool IsFinite(const platform::Vector3& p);
    Reach ReachOf(float value) const;

    double cellSize_;
    std::unordered_map<Cell, std::vector<int>, CellHash> cells_;
};

}  // namespace slicing
