/*
 * Walks navigation agents over a small level with a wall across its middle and checks where they
 * go, when they refuse a destination and how they react to being moved, copied or put on a rebuilt
 * mesh. The NavTestLevel fixture supplies the level, the agents and the context whose steps
 * advance the simulation. SetDestination only files a request, so a test must step before it reads
 * a path or any motion. Positions are compared with tolerances.
 */
#include <gtest/gtest.h>

#include "platform/core/ObjectCloner.h"
#include "tests/platform/navigation/NavTestLevel.h"

namespace platform {
namespace {

class NavMeshAgentTest : public test::NavTestLevel {};

TEST_F(NavMeshAgentTest, AgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
    NavMeshAgent& agent = MakeAgent({0.f, 0.f, -3.f});
    agent.SetStoppingDistance(0.5f);
    const Vector3 target{0.f, 0.f, 3.f};
    ASSERT_TRUE(agent.SetDestination(target));
    EXPECT_TRUE(agent.pathPending());
    EXPECT_NEAR(agent.destination().z, 3.f, 1e-3f);

    bool touchedWall = false;
    ctx_.Step();
    EXPECT_TRUE(agent.hasPath());
    // The straight line is 6 long, so more than 9 means that the path leads round the wall.
    EXPECT_GT(agent.remainingDistance(), 9.f);
    EXPECT_GE(agent.pathCorners().size(), 3u);
    for (int frame = 0; frame < 600; ++frame) {
        EXPECT_TRUE(agent.SetDestination(target));  // asked again every frame, as a chaser does
        ctx_.Step();
        // Gathered over all the frames, since the final position alone would not show a walk
        // through the wall.
        touchedWall |= TouchesWall(agent.transform().position());
    }
    const Vector3 end = agent.transform().position();
    EXPECT_FALSE(touchedWall);
    EXPECT_LE(glm::distance(end, target), 0.5f + 0.05f);
    EXPECT_GT(glm::distance(end, target), 0.1f);  // it stopped short of the point itself
    EXPECT_LE(agent.remainingDistance(), 0.5f + 0.05f);
    EXPECT_LT(glm::length(agent.velocity()), 0.05f);
    EXPECT_EQ(end, agent.nextPosition());
    // It turned towards its last motion, which came round the wall's end towards +z.
    EXPECT_GT(agent.transform().forward().z, 0.f);
}

TEST_F(NavMeshAgentTest, DestinationOffTheMeshOrForAnAgentThatIsOffIsRefused) {
    NavMeshAgent& agent = MakeAgent({5.f, 0.f, 5.f});
    EXPECT_TRUE(agent.isOnNavMesh());
    // This point lies beside the ground, the next one 6 above it; both are too far from the mesh
    // to be accepted.
    EXPECT_FALSE(agent.SetDestination({50.f, 0.f, 50.f}));
    EXPECT_FALSE(agent.SetDestination({5.f, 6.f, 5.f}));
    EXPECT_FALSE(agent.hasPath());
    // Without a path, the destination reads as the agent's own position.
    EXPECT_EQ(agent.destination(), agent.nextPosition());

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({6.f, 0.f, 5.f}));
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.SetDestination({6.f, 0.f, 5.f}));

    // Three units above the ground is too high to be placed on the mesh, so steps leave this agent
    // where it was made.
    NavMeshAgent& floating = MakeAgent({5.f, 3.f, -5.f}, "Floating");
    EXPECT_FALSE(floating.isOnNavMesh());
    EXPECT_FALSE(floating.SetDestination({6.f, 0.f, 5.f}));
    ctx_.Step(10);
    EXPECT_EQ(floating.transform().position(), Vector3(5.f, 3.f, -5.f));
}

TEST_F(NavMeshAgentTest, AgentsHeadingForTheSamePointKeepApart) {
    std::vector<NavMeshAgent*> agents;
    // The four start in a row at x = -6, -4.5, -3 and -1.5.
    for (int i = 0; i < 4; ++i) agents.push_back(&MakeAgent({-6.f + 1.5f * i, 0.f, -6.f}));
    for (NavMeshAgent* a : agents) ASSERT_TRUE(a->SetDestination({6.f, 0.f, 6.f}));
    ctx_.StepSeconds(8.0);
    for (std::size_t i = 0; i < agents.size(); ++i)
        for (std::size_t j = i + 1; j < agents.size(); ++j) {
            const Vector3 a = agents[i]->transform().position(), b = agents[j]->transform().position();
            // Measured on the ground plane, so a difference in height cannot pass for distance.
            EXPECT_GT(glm::distance(Vector3(a.x, 0.f, a.z), Vector3(b.x, 0.f, b.z)), 0.8f) << i << " " << j;
        }
    // The agents cannot all stand on the one point, so the first may end up to 2.5 away from it.
    EXPECT_LT(glm::distance(agents[0]->transform().position(), Vector3(6.f, 0.f, 6.f)), 2.5f);
}

// With both updates off, the simulation moves only nextPosition and velocity, and the transform is
// left for the game to set.
TEST_F(NavMeshAgentTest, WithoutPositionUpdatesTheGameMovesTheBodyFromTheAgent) {
    NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -3.f});
    agent.SetUpdatePosition(false);
    agent.SetUpdateRotation(false);
    const Vector3 placed = agent.transform().position();  // snapped onto the mesh when it started
    EXPECT_NEAR(placed.y, 0.f, 0.01f);
    ASSERT_TRUE(agent.SetDestination({6.f, 0.f, -3.f}));
    ctx_.StepSeconds(0.5);
    EXPECT_EQ(agent.transform().position(), placed);
    EXPECT_GT(agent.nextPosition().x, -5.5f);
    EXPECT_GT(agent.velocity().x, 0.5f);
    EXPECT_EQ(agent.transform().rotation(), rotation::identity);

    // The agent's own position moves along the surface: it cannot be pushed through the wall.
    agent.SetNextPosition({-2.f, 0.f, -1.f});
    EXPECT_NEAR(agent.nextPosition().x, -2.f, 0.05f);
    agent.SetNextPosition({-2.f, 0.f, 3.f});
    // The way from z = -1 to z = 3 crosses the wall, so the position stays on the near side.
    EXPECT_LT(agent.nextPosition().z, -0.9f);
    agent.SetVelocity(axis::zero);
    EXPECT_EQ(agent.velocity(), axis::zero);
    // The earlier path along z = -3 is still in force and steers the agent back, although it now
    // stands near z = -1.
    EXPECT_NEAR(agent.steeringTarget().z, -3.f, 0.6f);
}

TEST_F(NavMeshAgentTest, WarpAndMovesOfTheTransformPutTheAgentElsewhere) {
    NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -6.f});
    ASSERT_TRUE(agent.SetDestination({-6.f, 0.f, 6.f}));
    // A warp sets the agent down on the surface, so the height of 0.2 becomes about 0, and it
    // discards the path.
    ASSERT_TRUE(agent.Warp({6.f, 0.2f, -6.f}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(agent.transform().position().x, 6.f, 1e-3f);
    EXPECT_NEAR(agent.transform().position().y, 0.f, 0.05f);
    EXPECT_FALSE(agent.Warp({40.f, 0.f, 0.f}));

    // Game code moving the transform (as a landing does) carries the agent, and its walk, along.
    ASSERT_TRUE(agent.SetDestination({6.f, 0.f, 6.f}));
    // Unlike a warp, this keeps the destination: the agent goes on from x = 8 and still arrives at
    // (6, 0, 6).
    agent.transform().SetPosition({8.f, 0.f, 2.f});
    ctx_.Step();
    EXPECT_NEAR(agent.nextPosition().x, 8.f, 0.2f);
    ctx_.StepSeconds(4.0);
    EXPECT_LT(glm::distance(agent.transform().position(), Vector3(6.f, 0.f, 6.f)), 0.3f);
}

TEST_F(NavMeshAgentTest, CopiesWalkOnTheirOwnAndRebuildsPutAgentsBackWithoutAPath) {
    NavMeshAgent& agent = MakeAgent({-6.f, 0.f, -6.f});
    agent.SetSpeed(5.f);
    NavMeshAgent& copy = Instantiate(agent);
    // Moved to the other side before it gets a destination, so that each agent has its own lane,
    // at x = -6 and x = 6; one following the other's path would leave its lane.
    copy.transform().SetPosition({6.f, 0.f, -6.f});
    EXPECT_EQ(copy.speed(), 5.f);
    ASSERT_TRUE(copy.SetDestination({6.f, 0.f, 6.f}));
    ASSERT_TRUE(agent.SetDestination({-6.f, 0.f, 6.f}));
    ctx_.StepSeconds(1.0);
    EXPECT_NEAR(agent.transform().position().x, -6.f, 0.3f);
    EXPECT_NEAR(copy.transform().position().x, 6.f, 0.3f);

    // Building replaces the mesh that the paths were found on. The agents are put on the new one
    // where they stand, and need a new SetDestination to walk on.
    ASSERT_TRUE(world().Build());
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    const Vector3 before = agent.transform().position();
    ctx_.StepSeconds(1.0);
    EXPECT_LT(glm::distance(agent.transform().position(), before), 0.5f);  // it slows to a stop
}

}  // namespace
}  // namespace platform
