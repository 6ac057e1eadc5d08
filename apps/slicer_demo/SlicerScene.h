#pragma once
// The demo's scene: a cube, a sphere and a cylinder in a row, in front of a camera that cuts
// along the strokes drawn over it.

#include <string>

namespace slicer_demo {

/// Builds into the active scene and describes what is there.
class SlicerScene {
public:
    /// The camera (with SplitInput) and the three sliceable shapes.
    static void Build();
    /// The sliceable objects: their count, then one line each with name, vertices, triangles.
    static std::string Describe();
};

}  // namespace slicer_demo
