// Every half of a cut, with its cap, is a closed surface that faces out: measured against a
// plain clipper of the source written here, in double precision, that shares nothing with the
// slicer.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <tuple>

#include "mesh_slicing/slicing/PlaneCut.h"
#include "platform/render/PrimitiveMesh.h"
#include "tests/mesh_slicing/slicing/TestShapes.h"

namespace slicing {
namespace {

using DVec = glm::dvec3;

struct Cut {
    Vector3 point;
    Vector3 normal;
};

/// What a closed half on one side of the plane must measure.
struct Expected {
    double volume = 0.0;   // enclosed by the source's surface on this side and the section
    double section = 0.0;  // area of the section
};

/// Clips every source triangle to the side (`side` +1 or -1) of the plane and sums, over the
/// pieces, the volume they enclose with the plane (measured from a point on it, where the
/// section adds nothing) and their area seen along the normal (minus the section's area, seen
/// from outside the half).
Expected Reference(const MeshInfo& m, const Cut& cut, double side) {
    const DVec p(cut.point), n(cut.normal);
    auto distance = [&](const DVec& v) { return side * glm::dot(v - p, n); };
    Expected e;
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        std::vector<DVec> in;
        for (int k = 0; k < 3; ++k) in.emplace_back(m.vertices[static_cast<std::size_t>(m.triangles[t + k])]);
        std::vector<DVec> piece;
        for (std::size_t k = 0; k < 3; ++k) {
            const DVec &a = in[k], &b = in[(k + 1) % 3];
            const double da = distance(a), db = distance(b);
            if (da >= 0.0) piece.push_back(a);
            if ((da >= 0.0) != (db >= 0.0)) piece.push_back(a + (b - a) * (da / (da - db)));
        }
        for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
            const DVec a = piece[0] - p, b = piece[k] - p, c = piece[k + 1] - p;
            e.volume += glm::dot(a, glm::cross(b, c)) / 6.0;
            e.section += side * glm::dot(glm::cross(b - a, c - a), n) / 2.0;
        }
    }
    return e;
}

/// Numbers positions, one number for positions closer than 1e-5 (the engine's seams repeat
/// their vertices with a rounding apart): the first position seen stands for those near it.
class Welder {
public:
    int operator()(const Vector3& v) {
        const glm::ivec3 cell = glm::ivec3(glm::floor(DVec(v) / kReach));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto found = cells_.find(KeyOf(cell + glm::ivec3(dx, dy, dz)));
                    if (found == cells_.end()) continue;
                    for (const auto& [p, id] : found->second)
                        if (glm::distance(DVec(p), DVec(v)) < kReach) return id;
                }
        cells_[KeyOf(cell)].emplace_back(v, count_);
        return count_++;
    }

private:
    static constexpr double kReach = 1e-5;
    using Key = std::tuple<int, int, int>;
    static Key KeyOf(const glm::ivec3& c) { return {c.x, c.y, c.z}; }
    std::map<Key, std::vector<std::pair<Vector3, int>>> cells_;
    int count_ = 0;
};

/// A half and its cap as measured: edges whose two sides do not meet in opposite senses once
/// positions are welded, triangles with two corners at the same place, the cap's area seen from
/// outside (and the part of it that faces in), and the volume from a point off the plane.
struct Measured {
    int unmatchedEdges = 0;
    int flatTriangles = 0;
    double capArea = 0.0;
    double capAreaFacingIn = 0.0;  // a cap laid over itself (a fan across a concave corner)
    double volume = 0.0;
};

Measured Measure(const MeshInfo& half, const MeshInfo* cap, const Cut& cut, double side) {
    Welder id;
    std::map<std::pair<int, int>, int> sense;  // +1 per edge a -> b (a < b), -1 per b -> a
    const DVec off = DVec(cut.point) + DVec(0.31, 0.47, -0.23) + 0.6 * DVec(cut.normal);
    Measured r;
    for (const MeshInfo* m : {&half, cap}) {
        if (!m) continue;
        for (std::size_t t = 0; t + 2 < m->triangles.size(); t += 3) {
            Vector3 v[3];
            int w[3];
            for (int k = 0; k < 3; ++k) {
                v[k] = m->vertices[static_cast<std::size_t>(m->triangles[t + k])];
                w[k] = id(v[k]);
            }
            if (v[0] == v[1] || v[1] == v[2] || v[2] == v[0]) ++r.flatTriangles;
            // Welding folds a sliver across a seam of the source; it leaves no edge.
            if (w[0] == w[1] || w[1] == w[2] || w[2] == w[0]) continue;
            for (int k = 0; k < 3; ++k) {
                const int a = w[k], b = w[(k + 1) % 3];
                sense[std::minmax(a, b)] += a < b ? 1 : -1;
            }
            const DVec a = DVec(v[0]) - off, b = DVec(v[1]) - off, c = DVec(v[2]) - off;
            r.volume += glm::dot(a, glm::cross(b, c)) / 6.0;
            if (m != cap) continue;
            const double facing = -side * glm::dot(glm::cross(b - a, c - a), DVec(cut.normal)) / 2.0;
            r.capArea += facing;
            r.capAreaFacingIn += std::max(0.0, -facing);
        }
    }
    for (const auto& [edge, balance] : sense)
        if (balance != 0) ++r.unmatchedEdges;
    return r;
}

struct Case {
    std::string name;
    MeshInfo mesh;
    std::vector<Cut> cuts;
};

std::vector<Cut> RandomCuts(int count, float reach, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<float> gauss;
    std::uniform_real_distribution<float> within(-reach, reach);
    std::vector<Cut> cuts;
    for (int i = 0; i < count; ++i) {
        const Vector3 normal = glm::normalize(Vector3(gauss(random), gauss(random), gauss(random)));
        cuts.push_back({{within(random), within(random), within(random)}, normal});
    }
    return cuts;
}

std::vector<Case> Cases() {
    const Vector3 x{1.f, 0.f, 0.f}, y{0.f, 1.f, 0.f}, z{0.f, 0.f, 1.f}, o{0.f};
    MeshInfo lReordered = test::LPrism();
    // The same prism with its triangles listed backwards and each one's corners rotated: the
    // outline is chained from another corner.
    std::vector<int> backwards;
    for (std::size_t t = lReordered.triangles.size(); t >= 3; t -= 3)
        backwards.insert(backwards.end(), {lReordered.triangles[t - 2], lReordered.triangles[t - 1],
                                           lReordered.triangles[t - 3]});
    lReordered.triangles = backwards;

    std::vector<Cut> sphereCuts = RandomCuts(200, 0.4f, 16);
    sphereCuts.insert(sphereCuts.begin(), {o, y});
    std::vector<Cut> capsuleCuts = RandomCuts(40, 0.45f, 7);
    capsuleCuts.insert(capsuleCuts.begin(), {{0.f, 0.3f, 0.f}, y});
    std::vector<Cut> cubeCuts = RandomCuts(40, 0.45f, 3);
    cubeCuts.insert(cubeCuts.begin(), {{{0.1f, 0.f, 0.f}, x}, {o, glm::normalize(Vector3(1.f, 1.f, 0.f))}});
    return {
        {"Sphere()", MeshInfo(*platform::PrimitiveMesh::Sphere()), sphereCuts},
        {"Capsule()", MeshInfo(*platform::PrimitiveMesh::Capsule()), capsuleCuts},
        {"Cube()", MeshInfo(*platform::PrimitiveMesh::Cube()), cubeCuts},
        {"torus", test::Torus(1.f, 0.35f, 48, 24), {{o, y}, {o, x}, {{0.f, 0.2f, 0.f}, y}}},
        {"L prism",
         test::LPrism(),
         {{o, z}, {{0.f, 0.f, 0.2f}, -z}, {{1.5f, 0.5f, 0.f}, glm::normalize(x + z)}}},
        {"L prism, triangles reordered", lReordered, {{o, z}, {{0.f, 0.f, 0.2f}, -z}}},
        {"sphere with its equator on the plane",
         MeshInfo(*platform::PrimitiveMesh::Sphere(0.5f, 32, 8)),
         {{o, y}, {o, -y}}},
    };
}

TEST(PlaneCut, EachHalfWithItsCapIsClosedFacesOutAndEnclosesItsSideOfTheSource) {
    const platform::Rect uvRange(0.f, 0.f, 1.f, 1.f);
    for (const Case& c : Cases()) {
        const double whole = Reference(c.mesh, {Vector3(0.f), Vector3(1.f, 0.f, 0.f)}, 1.0).volume +
                             Reference(c.mesh, {Vector3(0.f), Vector3(1.f, 0.f, 0.f)}, -1.0).volume;
        ASSERT_GT(whole, 0.0) << c.name << ": the source faces out";
        // The merge moves vertices near the cut by up to 0.001, which shifts the measures a little.
        const double tolerance = 5e-4 * whole;
        for (std::size_t k = 0; k < c.cuts.size(); ++k) {
            const Cut& cut = c.cuts[k];
            const PlaneCut result(c.mesh, cut.point, cut.normal, true, uvRange);
            const struct {
                const char* name;
                const MeshInfo& half;
                const MeshInfo* cap;
                double side;
            } halves[] = {{"positive", *result.positive, result.positiveCap.get(), 1.0},
                          {"negative", *result.negative, result.negativeCap.get(), -1.0}};
            for (const auto& h : halves) {
                const std::string where = c.name + ", cut " + std::to_string(k) + ", " + h.name + " half";
                const Expected expected = Reference(c.mesh, cut, h.side);
                const Measured measured = Measure(h.half, h.cap, cut, h.side);
                EXPECT_EQ(measured.unmatchedEdges, 0) << where;
                EXPECT_EQ(measured.flatTriangles, 0) << where;
                EXPECT_NEAR(measured.capArea, expected.section, tolerance) << where;
                EXPECT_LT(measured.capAreaFacingIn, tolerance) << where;
                EXPECT_NEAR(measured.volume, expected.volume, tolerance) << where;
            }
        }
    }
}

}  // namespace
}  // namespace slicing
