#pragma once
// Triangles over a plane section made of closed outlines: outlines inside others are holes,
// islands inside holes are outlines again.

#include <vector>

#include "platform/math/Vector.h"

namespace slicing {

/// Works in a 2D frame of the section's plane in which counter-clockwise faces the way the
/// triangles are to face. An outline with no holes that is convex is fanned from its first
/// point; any other is cut into ears, its holes first joined to it by bridges.
class SectionTriangulator {
public:
    /// `outlines` hold indices into `points`, each a closed loop (the last point joins the
    /// first); those of fewer than 3 points or no area cover nothing. Each outline is turned in
    /// place (its first point kept first) so that outer outlines run counter-clockwise and holes
    /// clockwise: an outline inside an odd number of others is a hole of the smallest of them.
    /// Returns counter-clockwise triangles, three indices into `points` each.
    static std::vector<int> Triangulate(const std::vector<platform::Vector2>& points,
                                        std::vector<std::vector<int>>& outlines);
};

}  // namespace slicing
