#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include "platform/navigation/NavMesh.h"
#include "tests/platform/navigation/NavTestLevel.h"

namespace platform {
namespace {

class NavMeshBakeTest : public test::NavTestLevel {};

/// A square ground of edge 6 with its corner at `corner`.
NavMeshGeometry Square(const Vector3& corner) {
    NavMeshGeometry ground;
    ground.AddTriangles({corner, corner + Vector3(0.f, 0.f, 6.f), corner + Vector3(6.f, 0.f, 6.f),
                         corner + Vector3(6.f, 0.f, 0.f)},
                        {0, 1, 2, 0, 2, 3});
    return ground;
}

/// The bytes of the current mesh's one tile.
std::vector<unsigned char> TileBytes(const NavigationWorld& world) {
    const dtNavMesh& mesh = *world.detourMesh();
    const dtMeshTile* tile = mesh.getTile(0);
    return {tile->data, tile->data + tile->dataSize};
}

bool Walkable(const Vector3& point) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(point, hit, 0.5f, NavMesh::kAllAreas);
}

float PathLength(const std::vector<Vector3>& corners) {
    float length = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

TEST_F(NavMeshBakeTest, GroundIsWalkableAtItsHeightAndTheWallIsCarvedWithAMargin) {
    ASSERT_TRUE(built_);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3.f, 0.5f, -5.f}, hit, 1.f, NavMesh::kAllAreas));
    EXPECT_NEAR(hit.position.y, 0.f, 0.05f);
    EXPECT_NEAR(hit.position.x, 3.f, 1e-3f);
    // Nothing on or next to the wall: its top is an obstacle, and the agent's radius is kept clear.
    EXPECT_FALSE(NavMesh::SamplePosition({0.f, 2.f, 0.f}, hit, 0.5f, NavMesh::kAllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({0.f, 0.f, 0.7f}, hit, 0.2f, NavMesh::kAllAreas));
    ASSERT_TRUE(NavMesh::SamplePosition({0.f, 0.f, 0.7f}, hit, 1.f, NavMesh::kAllAreas));
    EXPECT_NEAR(hit.position.z, 1.f, 0.3f);  // 0.5 off the wall, rounded out to whole voxels
}

TEST_F(NavMeshBakeTest, NearestPointIsFoundWithinTheDistanceAndNotBeyond) {
    // The ground's edge at x = 10 is kept 0.5 clear: the mesh ends near x = 9.5.
    struct Case {
        Vector3 point;
        float maxDistance;
        int areaMask;
        bool found;
    };
    const Case cases[] = {
        {{10.3f, 0.f, 5.f}, 1.2f, NavMesh::kAllAreas, true},
        {{10.3f, 0.f, 5.f}, 0.5f, NavMesh::kAllAreas, false},
        {{5.f, 3.f, 5.f}, 3.1f, NavMesh::kAllAreas, true},
        {{5.f, 3.f, 5.f}, 2.9f, NavMesh::kAllAreas, false},
        {{9.3f, 0.7f, 5.f}, 0.8f, NavMesh::kAllAreas, true},
        {{9.3f, 0.7f, 5.f}, 0.6f, NavMesh::kAllAreas, false},  // inside the search box, outside the sphere
        {{5.f, 0.f, 5.f}, 1.f, 1, true},
        {{5.f, 0.f, 5.f}, 1.f, 0, false},
        {{5.f, 0.f, 5.f}, -1.f, NavMesh::kAllAreas, false},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        const bool found = NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask);
        EXPECT_EQ(found, c.found) << c.point.x << "," << c.point.y << " within " << c.maxDistance;
        EXPECT_EQ(hit.hit, found);
        if (!found) continue;
        EXPECT_LE(hit.distance, c.maxDistance);
        EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-4f);
    }
}

TEST_F(NavMeshBakeTest, PathGoesAroundTheWallAndRebuildingWithoutItGoesStraight) {
    std::vector<Vector3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({0.f, 0.f, -3.f}, {0.f, 0.f, 3.f}, NavMesh::kAllAreas, corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().z, -3.f, 1e-3f);
    EXPECT_NEAR(corners.back().z, 3.f, 1e-3f);
    EXPECT_GT(PathLength(corners), 9.f);  // round an end of the wall, 4.5 m off the axis
    for (const Vector3& c : corners) EXPECT_FALSE(TouchesWall(c));

    wall_->SetActive(false);
    ASSERT_TRUE(world().Build());
    ASSERT_TRUE(NavMesh::CalculatePath({0.f, 0.f, -3.f}, {0.f, 0.f, 3.f}, NavMesh::kAllAreas, corners));
    EXPECT_EQ(corners.size(), 2u);
    EXPECT_NEAR(PathLength(corners), 6.f, 1e-3f);
}

TEST_F(NavMeshBakeTest, AGroundTooLargeForTheGridIsAFailureNamingTheGridAndLeavesNoMesh) {
    NavMeshGeometry ground;
    constexpr float kSide = 1e6f;
    ground.AddTriangles({{0.f, 0.f, 0.f}, {0.f, 0.f, kSide}, {kSide, 0.f, kSide}, {kSide, 0.f, 0.f}},
                        {0, 1, 2, 0, 2, 3});
    const Result<void> built = world().Build(ground, {});
    ASSERT_FALSE(built);
    EXPECT_EQ(built.error().kind, Error::Kind::Failed);
    EXPECT_NE(built.error().message.find("5000000 x 5000000 cells"), std::string::npos)
        << built.error().message;
    EXPECT_FALSE(world().hasMesh());
}

TEST_F(NavMeshBakeTest, TriangleGroundOfEitherWindingIsWalkableAndNothingWalkableBuildsNoMesh) {
    for (const std::vector<int>& winding :
         {std::vector<int>{0, 1, 2, 0, 2, 3}, std::vector<int>{0, 2, 1, 0, 3, 2}}) {
        NavMeshGeometry ground;
        ground.AddTriangles({{0.f, 1.f, 0.f}, {0.f, 1.f, 6.f}, {6.f, 1.f, 6.f}, {6.f, 1.f, 0.f}}, winding);
        ASSERT_TRUE(world().Build(ground, {}));
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition({3.f, 1.f, 3.f}, hit, 0.5f, NavMesh::kAllAreas));
        EXPECT_NEAR(hit.position.y, 1.f, 0.05f);
    }
    NavMeshGeometry walls;  // one upright in a plane of no depth, one upright of some depth
    walls.AddTriangles({{0.f, 0.f, 0.f}, {0.f, 3.f, 0.f}, {3.f, 3.f, 0.f}}, {0, 1, 2});
    EXPECT_FALSE(world().Build(walls, {}));
    walls.AddTriangles({{0.f, 0.f, 0.f}, {0.f, 3.f, 2.f}, {0.f, 0.f, 2.f}}, {0, 1, 2});
    EXPECT_FALSE(world().Build(walls, {}));
    EXPECT_FALSE(world().hasMesh());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(axis::zero, hit, 100.f, NavMesh::kAllAreas));
}

TEST_F(NavMeshBakeTest, ABakeAheadIsTakenByTheBuildOfItsGeometryAndNoOther) {
    const NavMeshGeometry near = Square({0.f, 1.f, 0.f}), far = Square({20.f, 3.f, 0.f});
    ASSERT_TRUE(world().Build(near, {}));
    const std::vector<unsigned char> inPlace = TileBytes(world());

    world().BakeAhead(near, {});
    ASSERT_TRUE(world().Build(near, {}));
    EXPECT_EQ(TileBytes(world()), inPlace);

    // A bake of other geometry, or of other settings, is not the one a build asks for.
    world().BakeAhead(far, {});
    ASSERT_TRUE(world().Build(near, {}));
    EXPECT_TRUE(Walkable({3.f, 1.f, 3.f}));
    EXPECT_FALSE(Walkable({23.f, 3.f, 3.f}));
    world().BakeAhead(near, {}, NavMeshBuildSettings{.agentRadius = 2.f});
    ASSERT_TRUE(world().Build(near, {}));
    EXPECT_EQ(TileBytes(world()), inPlace);

    // Until a build takes it, the mesh in use stays; the world goes with the bake still ahead.
    world().BakeAhead(far, {});
    EXPECT_TRUE(Walkable({3.f, 1.f, 3.f}));
    EXPECT_FALSE(Walkable({23.f, 3.f, 3.f}));
}

}  // namespace
}  // namespace platform
