/*
 * Pins down how CombineVertices merges near-equal vertices and rewrites the triangle indices.
 * Small hand-made records fix the strict comparisons, the choice of survivor and the index shifts.
 * A randomized test then runs the same crowded records through CombineVertices and the plain
 * PairwiseMerge and demands identical lists, so the order of the surviving vertices matters as
 * much as their number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "mesh_slicing/slicing/MeshInfo.h"
#include "tests/mesh_slicing/slicing/PairwiseMerge.h"

namespace slicing {
namespace {

struct Vertex {
    Vector3 position;
    Vector2 uv{0.f};
    Vector3 normal{0.f, 0.f, 1.f};
    Vector4 tangent{1.f, 0.f, 0.f, 1.f};
};

// The indices are stored unchecked, which lets a test pass in values that point at no vertex.
MeshInfo Record(const std::vector<Vertex>& vertices, std::vector<int> triangles) {
    MeshInfo m;
    for (const Vertex& v : vertices) m.Add(v.position, v.uv, v.normal, v.tangent);
    m.triangles = std::move(triangles);
    return m;
}

void ExpectSameRecord(const MeshInfo& a, const MeshInfo& b) {
    // Bit for bit: the NaN position is kept, and NaN equals nothing.
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    // Comparing bytes also tells 0 from -0, so the surviving position must be the same one, not
    // merely an equal one.
    EXPECT_EQ(std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vector3)), 0);
    EXPECT_EQ(a.uvs, b.uvs);
    EXPECT_EQ(a.normals, b.normals);
    EXPECT_EQ(a.tangents, b.tangents);
    EXPECT_EQ(a.triangles, b.triangles);
}

TEST(CombineVertices, ThreeEqualVerticesMergeIntoTheFirstAndLaterIndicesDropByTwo) {
    const Vertex same{{1.f, 2.f, 3.f}, {0.5f, 0.5f}};
    MeshInfo m = Record({same, same, same, {{4.f, 0.f, 0.f}}}, {0, 1, 2, 3, 2, 1});
    m.CombineVertices(0.001f);
    EXPECT_EQ(m.vertexCount(), 2);
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(m.vertices[1], Vector3(4.f, 0.f, 0.f));
}

TEST(CombineVertices, EveryTestIsStrict) {
    const float dot999 = 0.999f;
    const Vector3 tilted{dot999, std::sqrt(1.f - dot999 * dot999), 0.f};
    // Guards the setup: the boundary case below means something only if this dot product is
    // exactly 0.999f, with no rounding.
    ASSERT_EQ(glm::dot(Vector3(1.f, 0.f, 0.f), tilted), dot999);
    struct Case {
        const char* what;
        Vertex second;
        float range;
        bool merges;
    };
    const Vertex first{{0.f, 0.f, 0.f}, {0.f, 0.f}, {1.f, 0.f, 0.f}};
    // Distances are compared as squares with a strict less-than. Range 0 asks for 0 < 0 and merges
    // nothing, while -0.001 squares to the same 1e-6 as 0.001 and does merge. A uv offset of
    // 0.0011 gives 1.21e-6 and stays apart.
    const Case cases[] = {
        {"equal vertices, range 0", first, 0.f, false},
        {"equal vertices, negative range", first, -0.001f, true},
        {"opposite normals", {{0.f, 0.f, 0.f}, {0.f, 0.f}, {-1.f, 0.f, 0.f}}, 0.001f, false},
        {"normals at a dot of exactly 0.999", {{0.f, 0.f, 0.f}, {0.f, 0.f}, tilted}, 0.001f, false},
        {"normals at a dot above 0.999",
         {{0.f, 0.f, 0.f}, {0.f, 0.f}, {0.9995f, 0.0316f, 0.f}},
         0.001f,
         true},
        {"position just inside the range", {{0.0009f, 0.f, 0.f}, {0.f, 0.f}, {1.f, 0.f, 0.f}}, 0.001f, true},
        {"position at twice the range", {{0.002f, 0.f, 0.f}, {0.f, 0.f}, {1.f, 0.f, 0.f}}, 0.001f, false},
        {"uv outside the range", {{0.f, 0.f, 0.f}, {0.f, 0.0011f}, {1.f, 0.f, 0.f}}, 0.001f, false},
        {"tangents differ",
         {{0.f, 0.f, 0.f}, {0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f, -1.f}},
         0.001f,
         true},
    };
    for (const Case& c : cases) {
        MeshInfo m = Record({first, c.second}, {0, 1, 1});
        m.CombineVertices(c.range);
        EXPECT_EQ(m.vertexCount(), c.merges ? 1 : 2) << c.what;
        if (c.merges) {
            EXPECT_EQ(m.tangents[0], first.tangent) << c.what << ": the survivor keeps its own";
        }
    }
}

TEST(CombineVertices, MergingIsNotTransitive) {
    // 1 matches 0 and 2 matches 1, but 2 does not match 0, the survivor.
    MeshInfo m = Record({{{0.f, 0.f, 0.f}}, {{0.0006f, 0.f, 0.f}}, {{0.0012f, 0.f, 0.f}}}, {2, 1, 0});
    // Squared, 0.0006 gives 3.6e-7, below 1e-6, but 0.0012 gives 1.44e-6. Vertex 1 folds into 0,
    // and old vertex 2 then becomes vertex 1, which turns the indices {2, 1, 0} into {1, 0, 0}.
    m.CombineVertices(0.001f);
    EXPECT_EQ(m.vertices, (std::vector<Vector3>{{0.f, 0.f, 0.f}, {0.0012f, 0.f, 0.f}}));
    EXPECT_EQ(m.triangles, (std::vector<int>{1, 0, 0}));
}

TEST(CombineVertices, KeepsIndicesOutsideTheListsShiftedAsThePairwiseMergeDoes) {
    const Vertex v{{0.f, 0.f, 0.f}};
    MeshInfo m = Record({v, v, {{1.f, 0.f, 0.f}}}, {0, 1, 2, -1, 7, 1});
    // One merge removes vertex 1, so every index above 1 drops by one, even 7, which lies past the
    // list. -1 is below the removed position and stays.
    m.CombineVertices(0.001f);
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 0, 1, -1, 6, 0}));
}

TEST(CombineVertices, GivesTheResultOfThePairwiseScanOnCrowdedRecords) {
    std::mt19937 random(7);
    // Points on a coarse lattice with jitter around the range, a few uv and normal variants,
    // a NaN and an infinity: many chains of near matches.
    std::uniform_int_distribution<int> cell(0, 5);
    // Points of one cell can lie up to 0.0016 apart on an axis and points of neighbouring cells as
    // little as 0.0004, so pairs fall on both sides of the 0.001 range.
    std::uniform_real_distribution<float> jitter(-0.0008f, 0.0008f);
    std::uniform_int_distribution<int> variant(0, 3);
    for (int round = 0; round < 20; ++round) {
        std::vector<Vertex> vertices;
        for (int k = 0; k < 400; ++k) {
            Vertex v;
            v.position = Vector3(cell(random), cell(random), cell(random)) * 0.002f +
                         Vector3(jitter(random), jitter(random), jitter(random));
            v.uv = Vector2(variant(random) == 0 ? 0.5f : 0.f, 0.f);
            v.normal = variant(random) == 0 ? Vector3(0.f, 1.f, 0.f) : Vector3(0.f, 0.f, 1.f);
            // Tangents take no part in matching. A different w for each vertex therefore shows
            // which one of a merged group survived.
            v.tangent.w = static_cast<float>(k);
            vertices.push_back(v);
        }
        // Comparisons with NaN are false and an infinite distance is never below the range, so
        // neither vertex may merge.
        vertices[17].position.x = std::nanf("");
        vertices[18].position.y = std::numeric_limits<float>::infinity();
        std::vector<int> triangles;
        for (int k = 0; k < 1200; ++k) triangles.push_back(static_cast<int>(random() % vertices.size()));

        MeshInfo fast = Record(vertices, triangles);
        // Copied before either merge runs, so both start from the same record.
        MeshInfo plain = fast;
        fast.CombineVertices(0.001f);
        test::PairwiseMerge(plain, 0.001f);
        // Without this, a round in which nothing merged would pass while proving nothing.
        ASSERT_LT(plain.vertexCount(), 400);
        ExpectSameRecord(fast, plain);
    }
}

}  // namespace
}  // namespace slicing
