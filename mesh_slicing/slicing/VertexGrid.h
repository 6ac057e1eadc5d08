#pragma once
// Buckets vertex positions into cubes a few times larger than a merge range, so that the vertex
// merge compares a vertex only with those near enough to match.

#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"

namespace slicing {

/// Positions in cells of kCellsPerRange ranges: a position closer than the range to another
/// lies in the same cell or in a neighbour across a face, edge or corner that it is within the
/// range of. Positions that are not finite are left out (they match nothing). The cells are
/// kept in one open-addressed table over one list of indices, cell by cell.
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
                    const Slot* slot = Find(Cell{rx.cell + dx, ry.cell + dy, rz.cell + dz});
                    if (!slot) continue;
                    for (std::uint32_t k = slot->first; k < slot->first + slot->count; ++k)
                        visit(indices_[k]);
                }
    }

private:
    struct Cell {
        std::int64_t x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct Slot {
        Cell cell;
        std::uint32_t first = 0, count = 0;  // count 0: a free slot
    };
    /// A coordinate's cell and the neighbours (-1, 0 or +1) along that axis it reaches.
    struct Reach {
        std::int64_t cell;
        int low, high;
    };

    static bool IsFinite(const platform::Vector3& p);
    static std::size_t Hash(const Cell& c);
    Reach ReachOf(float value) const;
    Cell CellOf(const platform::Vector3& p) const;
    /// The slot of `cell`, or the free slot where it would go.
    std::size_t SlotOf(const Cell& cell) const;
    const Slot* Find(const Cell& cell) const {
        const Slot& slot = slots_[SlotOf(cell)];
        return slot.count > 0 ? &slot : nullptr;
    }

    void Grow();

    double perCell_;            // cells per unit of length
    std::vector<Slot> slots_;   // a power of two long, at most half full
    std::vector<int> indices_;  // the positions' indices, cell after cell
};

}  // namespace slicing
