#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace platform {

/// Builders of the primitive shapes, centred on the origin, with uvs, outward normals and unit
/// tangents on every vertex. Seams repeat their vertices so that every vertex has one uv.
class PrimitiveMesh {
public:
    /// An axis-aligned cube. [Units: m] [Limit: size > 0] Each face maps the whole texture.
    static std::shared_ptr<Mesh> Cube(float size = 1.f);
    /// A sphere of `segments` columns around Y and `rings` rows from pole to pole.
    /// [Limit: segments >= 3, rings >= 2]
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    /// A capsule along Y: `height` is the full length, end caps included. [Limit: height >= 2 * radius]
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f, int segments = 24,
                                         int capRings = 8);
    /// A cylinder along Y with flat end caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.f, int segments = 24);
    /// A flat rectangle in the XZ plane facing up (+Y).
    static std::shared_ptr<Mesh> Plane(float width = 10.f, float depth = 10.f);
};

}  // namespace platform
