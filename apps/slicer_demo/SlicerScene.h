#pragma once
// The demo's scene: a cube, a sphere and a cylinder hanging in a row over the ground, in front
// of a camera that cuts along the strokes drawn over it. Each cut is logged (object, triangles
// of each half, time) and its halves fall apart.

#include <string>

namespace slicer_demo {

/// Builds into the active scene and describes what is there.
class SlicerScene {
public:
    /// The camera (with SplitInput), the ground and the three sliceable shapes.
    static void Build();
    /// The sliceable objects: their count, then one line each with name, vertices, triangles.
    static std::string Describe();
};

}  // namespace slicer_demo
