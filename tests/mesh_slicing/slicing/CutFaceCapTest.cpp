/*
 * Tests the two ways of building the cap that closes a cut mesh. FastFillCutEdges reads its points
 * as pairs forming segments, joins them into outlines and fills these, holes included;
 * FillCutEdges takes loose points and orders them by angle around the first. Both receive the
 * plane's normal, the cut record for its bounds box and a texture rectangle. The point list is
 * passed by reference and FastFillCutEdges shortens it, so tests copy or save what they need
 * before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "mesh_slicing/slicing/CutError.h"
#include "mesh_slicing/slicing/CutFaceCap.h"

namespace slicing {
namespace {

const Vector3 kUp{0.f, 1.f, 0.f};
const platform::Rect kWholeTexture(0.f, 0.f, 1.f, 1.f);

/// The bounds box of the record being cut: the unit cube around the origin.
MeshInfo UnitBox() {
    MeshInfo m;
    m.boundsSize = Vector3(1.f);
    return m;
}

/// A square section at height 0: corners in outline order.
const std::array<Vector3, 4> kSquare = {
    {{-0.5f, 0.f, -0.5f}, {0.5f, 0.f, -0.5f}, {0.5f, 0.f, 0.5f}, {-0.5f, 0.f, 0.5f}}};

// Gives the index of the corner within 0.001 of the point (1e-6 squared), or -1. The corners are
// at least 1 apart, so no more than one can match.
int CornerOf(const Vector3& p) {
    for (int c = 0; c < 4; ++c)
        if (glm::dot(p - kSquare[c], p - kSquare[c]) < 1e-6f) return c;
    return -1;
}

TEST(FastFillCutEdges, ASquareInAnyOrderWithEitherEndFirstIsOneLoopOfFourPoints) {
    // Must start sorted: next_permutation ends after the last order in sequence, so another start
    // would visit fewer than 24.
    std::array<int, 4> order = {0, 1, 2, 3};
    int tried = 0;
    do {
        for (int flips = 0; flips < 16; ++flips) {
            std::vector<Vector3> edges;
            for (int k = 0; k < 4; ++k) {
                Vector3 a = kSquare[order[k]], b = kSquare[(order[k] + 1) % 4];
                // Bit k of flips turns the segment at place k around. With flips = 5, the segments
                // at places 0 and 2 run backwards.
                if (flips & (1 << k)) std::swap(a, b);
                edges.insert(edges.end(), {a, b});
            }
            // Saved now because the call may rewrite the list.
            const Vector3 first = edges[0];
            const MeshInfo cap = CutFaceCap::FastFillCutEdges(edges, kUp, UnitBox(), kWholeTexture);
            ASSERT_EQ(cap.vertexCount(), 4);
            EXPECT_EQ(cap.vertices[0], first);
            for (int k = 0; k < 4; ++k) {
                const int here = CornerOf(cap.vertices[k]), next = CornerOf(cap.vertices[(k + 1) % 4]);
                ASSERT_GE(here, 0);
                // Either direction is accepted, since turning the first segment around also
                // changes which way the outline is walked.
                EXPECT_TRUE((here + 1) % 4 == next || (next + 1) % 4 == here) << "neighbours on the outline";
            }
            EXPECT_EQ(cap.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
            ++tried;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(tried, 24 * 16);
}

TEST(FastFillCutEdges, SmallSectionsAndNearEqualJoints) {
    const Vector3 a{0.f, 0.f, 0.f}, b{0.4f, 0.f, 0.f}, c{0.f, 0.f, 0.4f};
    const Vector3 drift{0.0004f, 0.f, -0.0005f};  // squared 4.1e-7: still a joint
    struct Case {
        const char* what;
        std::vector<Vector3> edges;
        int points;
        std::vector<int> triangles;
    };
    // Consecutive points form a segment, and segments may come in any order or direction. Three
    // points pass the minimum count but hold just one whole segment, so that case ends with two
    // points and no triangle.
    const Case cases[] = {
        {"triangle", {a, b, b, c, c, a}, 3, {0, 1, 2}},
        {"triangle, segments shuffled and turned", {c, a, b, c, b, a}, 3, {0, 1, 2}},
        {"exactly three points", {a, b, c}, 2, {}},
        {"joints off by rounding", {a, b, b + drift, c, c - drift, a + drift}, 3, {0, 1, 2}},
    };
    for (const Case& k : cases) {
        // The cases are const and the call shortens its argument, so it works on a copy.
        std::vector<Vector3> edges = k.edges;
        const MeshInfo cap = CutFaceCap::FastFillCutEdges(edges, kUp, UnitBox(), kWholeTexture);
        EXPECT_EQ(cap.vertexCount(), k.points) << k.what;
        EXPECT_EQ(cap.triangles, k.triangles) << k.what;
        EXPECT_EQ(edges.size(), static_cast<std::size_t>(k.points))
            << k.what << ": the list is shortened in place";
    }
}

/// The segments of a polygon in the plane y = 0, given by its corners (x, z) in order.
void AddOutline(std::vector<Vector3>& edges, const std::vector<Vector2>& c) {
    for (std::size_t k = 0; k < c.size(); ++k) {
        // The modulo joins the last corner back to the first, closing the outline.
        const Vector2 a = c[k], b = c[(k + 1) % c.size()];
        edges.insert(edges.end(), {{a.x, 0.f, a.y}, {b.x, 0.f, b.y}});
    }
}

TEST(FastFillCutEdges, CoversConcaveOutlinesRingsAndSeparateOutlinesFacingAlongTheNormal) {
    struct Case {
        const char* what;
        std::vector<std::vector<Vector2>> outlines;
        float area;
    };
    // Areas follow from nesting: the L is 4 - 1 = 3, the ring 9 - 1 = 8, the island case 25 - 9 +
    // 1 = 17. Ring and hole run in the same sense and the separate squares in opposite senses, so
    // direction must not decide what is a hole.
    const Case cases[] = {
        {"an L, its corner first", {{{1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 1}}}, 3.f},
        {"an L, turned the other way", {{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}}, 3.f},
        {"a square ring, both outlines in one sense",
         {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}},
         8.f},
        {"two squares apart", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{3, 0}, {3, 1}, {4, 1}, {4, 0}}}, 2.f},
        {"an island in a ring's hole",
         {{{0, 0}, {5, 0}, {5, 5}, {0, 5}},
          {{1, 1}, {4, 1}, {4, 4}, {1, 4}},
          {{2, 2}, {3, 2}, {3, 3}, {2, 3}}},
         17.f},
    };
    for (const Case& k : cases) {
        std::vector<Vector3> edges;
        for (const auto& outline : k.outlines) AddOutline(edges, outline);
        const MeshInfo cap = CutFaceCap::FastFillCutEdges(edges, kUp, UnitBox(), kWholeTexture);
        float area = 0.f;
        // Written as t + 2 < size because size - 2 would wrap around to a huge unsigned value on
        // an empty list.
        for (std::size_t t = 0; t + 2 < cap.triangles.size(); t += 3) {
            const Vector3 &a = cap.vertices[cap.triangles[t]], &b = cap.vertices[cap.triangles[t + 1]],
                          &c = cap.vertices[cap.triangles[t + 2]];
            // Half the cross product, measured along the normal, is a signed area. (0,0,0),
            // (0,0,1), (1,0,0) gives +0.5, and swapping the last two gives -0.5. As negative
            // values fail the next check, a correct total cannot come from areas cancelling out.
            // Zero is allowed for triangles with no area.
            const float facing = glm::dot(glm::cross(b - a, c - a), kUp) / 2.f;
            EXPECT_GE(facing, 0.f) << k.what << ": triangle " << t / 3 << " faces against the normal";
            area += facing;
        }
        EXPECT_NEAR(area, k.area, 1e-4f) << k.what;
    }
}

TEST(FastFillCutEdges, CapVerticesTakeThePlanesNormalOneTangentAndBoxProjectedUvs) {
    std::vector<Vector3> edges;
    for (int k = 0; k < 4; ++k) edges.insert(edges.end(), {kSquare[k], kSquare[(k + 1) % 4]});
    MeshInfo box = UnitBox();
    box.boundsCenter = Vector3(0.5f, 0.f, 0.5f);  // off-centre: the projection works in this box
    const MeshInfo cap = CutFaceCap::FastFillCutEdges(edges, kUp, box, platform::Rect(0.f, 0.f, 2.f, 2.f));
    EXPECT_EQ(cap.boundsCenter, box.boundsCenter);
    EXPECT_EQ(cap.boundsSize, box.boundsSize);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(cap.normals[k], kUp);
        EXPECT_EQ(cap.tangents[k], MeshInfo::CalculateTangent(kUp));
        // The box has size 1, so no division is needed. Corner (-0.5, 0, -0.5) lands at -0.5 on
        // both axes and gets uv (-1, -1): places outside the box are not clamped.
        const Vector3 q = cap.vertices[k] - box.boundsCenter + 0.5f * box.boundsSize;
        EXPECT_EQ(cap.uvs[k], 2.f * Vector2(q.x, q.z))
            << "(x, z) of the box place, scaled into the rectangle";
    }
}

TEST(CutFaceCap, FewerThanThreePointsAreRefusedByBothBuilders) {
    std::vector<Vector3> two = {{0, 0, 0}, {1, 0, 0}};
    // A plain try block instead of EXPECT_THROW, so that the error's text can be examined.
    try {
        CutFaceCap::FastFillCutEdges(two, kUp, UnitBox(), kWholeTexture);
        FAIL() << "no error";
    } catch (const CutError& e) {
        EXPECT_EQ(std::string(e.what()).size(), 19u);
    }
    EXPECT_THROW(CutFaceCap::FillCutEdges(two, kUp, UnitBox(), kWholeTexture), CutError);
    // A refusal must not shorten the caller's list.
    EXPECT_EQ(two.size(), 2u);
}

TEST(FillCutEdges, OrdersTheCornersOfASquareAroundTheFirst) {
    const Vector3 k = {0.f, 0.f, 1.f};
    // Given crosswise, not around the outline. Seen from the first point, the expected order has
    // falling cosines to the direction of the second: 1 for (1, 0), 0.707 for (1, 1), 0 for (0,
    // 1).
    std::vector<Vector3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const MeshInfo cap = CutFaceCap::FillCutEdges(corners, k, UnitBox(), kWholeTexture);
    EXPECT_EQ(cap.vertices, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(cap.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

TEST(FillCutEdges, DropsDuplicatesAndOrdersAConvexSectionGivenAsSegments) {
    // A hexagon's segments in outline order: every corner twice.
    std::vector<Vector3> hexagon;
    for (int c = 0; c < 6; ++c) {
        // 1.0471976 is a sixth of a full turn in radians.
        const float angle = static_cast<float>(c) * 1.0471976f;
        hexagon.emplace_back(std::cos(angle), std::sin(angle), 0.f);
    }
    std::vector<Vector3> edges;
    for (int c = 0; c < 6; ++c) edges.insert(edges.end(), {hexagon[c], hexagon[(c + 1) % 6]});
    // Exchanges corners 2 and 5, which breaks up the segments; this builder needs only the points.
    // The first two stay in place because the expected order starts at corner 0 and runs towards
    // corner 1.
    std::swap(edges[4], edges[9]);  // a shuffle past the first two points
    const MeshInfo cap = CutFaceCap::FillCutEdges(edges, {0.f, 0.f, 1.f}, UnitBox(), kWholeTexture);
    ASSERT_EQ(cap.vertexCount(), 6);
    for (int c = 0; c < 6; ++c) EXPECT_LT(glm::distance(cap.vertices[c], hexagon[c]), 1e-5f) << c;
    // A convex outline of n points fills with n - 2 triangles: 4 * 3 = 12 indices.
    EXPECT_EQ(cap.triangles.size(), 12u);
}

TEST(FillCutEdges, AmongPointsOnTheFirstDirectionTheNearerComesFirst) {
    std::vector<Vector3> points = {{0, 0, 0}, {0, 1, 0}, {2, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    const MeshInfo cap = CutFaceCap::FillCutEdges(points, {0.f, 0.f, 1.f}, UnitBox(), kWholeTexture);
    // R = (0, 1, 0); cosines: (2,0) 0, (1,0) 0, (1,1) 0.707: largest first, then the tie of
    // two points off R's line, where the farther one comes first.
    EXPECT_EQ(cap.vertices, (std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, 0}, {1, 0, 0}}));
}

}  // namespace
}  // namespace slicing
