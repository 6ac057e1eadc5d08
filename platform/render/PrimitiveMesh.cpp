/*
 * Builds the primitive shapes as meshes with uvs, normals and tangents. Each shape checks its
 * sizes, feeds vertices and triangles to a Builder, and calls Finish to turn them into a Mesh.
 * Sphere, Capsule and the side of Cylinder describe a profile of rings that Revolve sweeps around
 * Y, while Cube and Plane add their quads directly. Winding is settled in Builder::Triangle from
 * the normals, so the shapes need not list corners in a particular turning direction.
 */
#include "platform/render/PrimitiveMesh.h"

#include <cmath>
#include <string>

#include "platform/base/Assert.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

/// Collects vertices and triangles; each triangle is wound so that its face points the way
/// its vertices' normals do.
class Builder {
public:
    /// `bitangent`: the direction in which v grows, which fixes the tangent's handedness.
    int Add(const Vector3& position, const Vector2& uv, const Vector3& normal, const Vector3& tangent,
            const Vector3& bitangent) {
        vertices_.push_back(position);
        uv_.push_back(uv);
        normals_.push_back(normal);
        // Stores the sign that makes cross(normal, tangent) * w point along the bitangent. For the
        // upward plane, up x right is -forward while v grows along forward, so w is -1.
        const float w = glm::dot(glm::cross(normal, tangent), bitangent) < 0.f ? -1.f : 1.f;
        tangents_.emplace_back(tangent, w);
        return static_cast<int>(vertices_.size()) - 1;
    }

    void Triangle(int a, int b, int c) {
        const auto at = [this](int i) { return vertices_[static_cast<std::size_t>(i)]; };
        const Vector3 face = glm::cross(at(b) - at(a), at(c) - at(a));
        // The sum of the three normals stands for the outward side, so the vertices must have been
        // added with their normals before the triangle is.
        const Vector3 outward = normals_[static_cast<std::size_t>(a)] +
                                normals_[static_cast<std::size_t>(b)] + normals_[static_cast<std::size_t>(c)];
        // Swapping two corners reverses the winding without changing the triangle.
        if (glm::dot(face, outward) < 0.f) std::swap(b, c);
        triangles_.insert(triangles_.end(), {a, b, c});
    }

    /// Corners in order around the quad.
    void Quad(int a, int b, int c, int d) {
        // Both halves share the diagonal from a to c, which is why the corners must go around the
        // quad and not across it.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        // Vertices go first because the other setters check their sizes against the vertex count.
        // The vectors are moved out, so a builder makes one mesh.
        mesh->SetVertices(std::move(vertices_));
        mesh->SetUVs(std::move(uv_));
        mesh->SetNormals(std::move(normals_));
        mesh->SetTangents(std::move(tangents_));
        mesh->SetTriangles(std::move(triangles_));
        return mesh;
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<int> triangles_;
};

/// One ring of a surface of revolution about Y: its radius, height and outward normal in
/// the plane through the axis (radial part, vertical part).
struct Ring {
    float radius, y;
    Vector2 normal;
};

/// Radial direction of column angle `a`; u grows to the right seen from outside.
Vector3 Radial(float a) { return {-std::sin(a), 0.f, std::cos(a)}; }
// The derivative of Radial: a unit vector at right angles to it, pointing the way u grows, and so
// usable as the tangent.
Vector3 AlongColumns(float a) { return {-std::cos(a), 0.f, -std::sin(a)}; }

/// Revolves the profile (bottom ring first) into `segments` columns; v follows the profile's
/// arc length. Rings of radius 0 are poles: they close the surface with triangles.
void Revolve(Builder& b, const std::vector<Ring>& profile, int segments) {
    // Running length along the profile, divided by the total below so that v goes from 0 at the
    // first ring to 1 at the last. The profile needs at least two rings that are apart, or that
    // total is zero.
    std::vector<float> v(profile.size(), 0.f);
    for (std::size_t i = 1; i < profile.size(); ++i)
        v[i] = v[i - 1] + glm::length(Vector2(profile[i].radius - profile[i - 1].radius,
                                              profile[i].y - profile[i - 1].y));
    const float length = v.back();

    std::vector<int> first(profile.size());
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Ring& r = profile[i];
        // The last column repeats the first position with u = 1 instead of 0, so the texture does
        // not run backwards across the seam. A ring of 8 segments thus has 9 vertices.
        for (int j = 0; j <= segments; ++j) {
            const float a = 2.f * mathf::kPi * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 radial = Radial(a);
            const Vector3 normal = Normalize(radial * r.normal.x + axis::up * r.normal.y);
            const Vector3 tangent = AlongColumns(a);
            const int index = b.Add(radial * r.radius + axis::up * r.y,
                                    {static_cast<float>(j) / static_cast<float>(segments), v[i] / length},
                                    normal, tangent, glm::cross(tangent, normal));
            if (j == 0) first[i] = index;
        }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        for (int j = 0; j < segments; ++j) {
            // Lower and upper corners of one cell. With 8 segments and an empty builder, cell 2 of
            // the first band has l0 = 2, l1 = 3, u0 = 11 and u1 = 12.
            const int l0 = first[i] + j, l1 = l0 + 1, u0 = first[i + 1] + j, u1 = u0 + 1;
            // At a pole the ring's vertices share one position, so a quad would include a triangle
            // without area. The exact comparison works because the callers write poles as a
            // literal 0.
            if (profile[i].radius == 0.f)
                b.Triangle(l1, u0, u1);
            else if (profile[i + 1].radius == 0.f)
                b.Triangle(l0, u0, l1);
            else
                b.Quad(l0, l1, u1, u0);
        }
}

/// Rings of a half sphere from its equator (exclusive) to its pole, around height `centre`.
void AddCap(std::vector<Ring>& profile, float radius, float centre, int rings, float side) {
    // Starts at 1 because the caller adds the equator ring. With 2 rings the angles are 45 and 90
    // degrees.
    for (int i = 1; i <= rings; ++i) {
        const float a = 0.5f * mathf::kPi * static_cast<float>(i) / static_cast<float>(rings);
        const float radial = std::cos(a), vertical = std::sin(a) * side;
        // The cosine of a rounded quarter turn is not exactly 0, so the pole's radius is set
        // outright for Revolve to recognise.
        profile.push_back(
            {i == rings ? 0.f : radius * radial, centre + radius * vertical, {radial, vertical}});
    }
}

/// A flat disc at height y facing `side` (+1 up, -1 down), uvs projected from above.
void Disc(Builder& b, float radius, float y, int segments, float side) {
    const Vector3 normal{0.f, side, 0.f};
    // Maps the disc's bounding square to the unit square: x = -radius gives u = 0, the centre 0.5
    // and x = radius 1.
    const auto uvOf = [radius](const Vector3& p) {
        return Vector2(p.x / (2.f * radius) + 0.5f, p.z / (2.f * radius) + 0.5f);
    };
    const Vector3 centre{0.f, y, 0.f};
    const int c = b.Add(centre, uvOf(centre), normal, axis::right, axis::forward);
    for (int j = 0; j <= segments; ++j) {
        const float a = 2.f * mathf::kPi * static_cast<float>(j) / static_cast<float>(segments);
        const Vector3 p = Radial(a) * radius + centre;
        const int index = b.Add(p, uvOf(p), normal, axis::right, axis::forward);
        // Fans out from the centre. The previous rim vertex is index - 1 because nothing else is
        // added in between.
        if (j > 0) b.Triangle(c, index - 1, index);
    }
}

void Require(bool ok, const char* what) { PLATFORM_ASSERT(ok, std::string("PrimitiveMesh: ") + what); }

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Cube(float size) {
    Require(size > 0.f, "cube size must be > 0");
    struct Face {
        Vector3 normal, u, v;
    };
    // Each face has its normal and the directions in which u and v grow. Faces share no vertices,
    // 24 in all, so the edges stay sharp.
    const Face faces[] = {
        {axis::forward, -axis::right, axis::up}, {-axis::forward, axis::right, axis::up},
        {axis::right, axis::forward, axis::up},  {-axis::right, -axis::forward, axis::up},
        {axis::up, axis::right, axis::forward},  {-axis::up, axis::right, -axis::forward},
    };
    Builder b;
    const float h = size * 0.5f;
    for (const Face& f : faces) {
        int corner[4];
        const Vector2 uvs[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
        for (int k = 0; k < 4; ++k) {
            // Turns uv 0..1 into -1..1 along the face. For size 2, the top face's uv (1, 0) gives
            // (1, 1, -1).
            const Vector3 p = (f.normal + f.u * (uvs[k].x * 2.f - 1.f) + f.v * (uvs[k].y * 2.f - 1.f)) * h;
            corner[k] = b.Add(p, uvs[k], f.normal, f.u, f.v);
        }
        b.Quad(corner[0], corner[1], corner[2], corner[3]);
    }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> PrimitiveMesh::Sphere(float radius, int segments, int rings) {
    Require(radius > 0.f && segments >= 3 && rings >= 2,
            "sphere needs radius > 0, segments >= 3, rings >= 2");
    std::vector<Ring> profile;
    for (int i = 0; i <= rings; ++i) {
        // Latitude from the south pole to the north: 4 rings give -90, -45, 0, 45 and 90 degrees,
        // five profile entries.
        const float a = mathf::kPi * (static_cast<float>(i) / static_cast<float>(rings) - 0.5f);
        const bool pole = i == 0 || i == rings;
        profile.push_back(
            {pole ? 0.f : radius * std::cos(a), radius * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    Builder b;
    Revolve(b, profile, segments);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMesh::Capsule(float radius, float height, int segments, int capRings) {
    Require(radius > 0.f && height >= 2.f * radius && segments >= 3 && capRings >= 1,
            "capsule needs radius > 0, height >= 2 * radius, segments >= 3, capRings >= 1");
    // Height of the upper cap's centre, half the length of the straight part: height 2 and radius
    // 0.5 give 0.5.
    const float centre = height * 0.5f - radius;
    std::vector<Ring> bottom;
    AddCap(bottom, radius, -centre, capRings, -1.f);
    // AddCap runs from equator to pole, but Revolve wants the bottom ring first, so the lower cap
    // is reversed.
    std::vector<Ring> profile(bottom.rbegin(), bottom.rend());
    profile.push_back({radius, -centre, {1.f, 0.f}});
    // When the height is just twice the radius both equators coincide, and a second one would add
    // a band of zero height.
    if (centre > 0.f) profile.push_back({radius, centre, {1.f, 0.f}});
    AddCap(profile, radius, centre, capRings, 1.f);
    Builder b;
    Revolve(b, profile, segments);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cylinder(float radius, float height, int segments) {
    Require(radius > 0.f && height > 0.f && segments >= 3,
            "cylinder needs radius > 0, height > 0, segments >= 3");
    const float h = height * 0.5f;
    Builder b;
    // The side has radial normals and the discs bring their own rim vertices with vertical ones,
    // which keeps the rim a hard edge.
    Revolve(b, {{radius, -h, {1.f, 0.f}}, {radius, h, {1.f, 0.f}}}, segments);
    Disc(b, radius, h, segments, 1.f);
    Disc(b, radius, -h, segments, -1.f);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMesh::Plane(float width, float depth) {
    Require(width > 0.f && depth > 0.f, "plane size must be > 0");
    Builder b;
    int corner[4];
    const Vector2 uvs[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    // Centred on the origin: a width of 10 puts x from -5 to 5. The single quad faces up only.
    for (int k = 0; k < 4; ++k)
        corner[k] = b.Add({(uvs[k].x - 0.5f) * width, 0.f, (uvs[k].y - 0.5f) * depth}, uvs[k], axis::up,
                          axis::right, axis::forward);
    b.Quad(corner[0], corner[1], corner[2], corner[3]);
    return b.Finish("Plane");
}

}  // namespace platform
