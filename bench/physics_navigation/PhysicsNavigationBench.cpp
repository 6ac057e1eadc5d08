// Frame cost of agents and bodies stepped together, bake time of a level, and the engine's path
// query beside Detour's own on the same mesh.

#include <benchmark/benchmark.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "platform/base/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneTestContext.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

// The ground's side, centred on the origin, so it spans -20 to 20 on x and z. The literals for
// walls, crates and random points don't follow this value; a smaller ground needs them narrowed
// too.
constexpr float kLevelSize = 40.f;

/// A 40 × 40 ground (top at height 0) with 24 crates and two long walls, as sources of the
/// scene, each with a collider.
void BuildLevel(Random& random) {
    GameObject& ground = GameObject::Create("Ground");
    // Half the ground's thickness of 1 below zero puts its top at height 0, the height RandomPoint
    // returns and the crates and walls rest on.
    ground.transform().SetPosition({0.f, -0.5f, 0.f});
    ground.AddComponent<NavMeshSource>().SetBox(axis::zero, {kLevelSize, 1.f, kLevelSize});
    ground.AddComponent<BoxCollider>().SetSize({kLevelSize, 1.f, kLevelSize});
    auto obstacle = [](const Vector3& position, const Vector3& size) {
        GameObject& o = GameObject::Create("Obstacle");
        o.transform().SetPosition(position);
        o.AddComponent<NavMeshObstacle>().SetBox(axis::zero, size);
        o.AddComponent<BoxCollider>().SetSize(size);
    };
    // The walls cover x from -16 to 4 at z = 8 and x from -4 to 16 at z = -8, leaving gaps at both
    // ends, so a path across must go round them.
    obstacle({-6.f, 1.f, 8.f}, {20.f, 2.f, 1.f});
    obstacle({6.f, 1.f, -8.f}, {20.f, 2.f, 1.f});
    for (int i = 0; i < 24; ++i)
        obstacle({random.Range(-17.f, 17.f), 0.75f, random.Range(-17.f, 17.f)}, {1.5f, 1.5f, 1.5f});
}

// The braces fix the order of the draws, x before z, so a given random state yields the same point
// with any compiler.
Vector3 RandomPoint(Random& random) { return {random.Range(-18.f, 18.f), 0.f, random.Range(-18.f, 18.f)}; }

/// Arguments: agents, bodies.
void BM_FrameOfAgentsAndBodies(benchmark::State& state) {
    SceneTestContext ctx;
    Random& random = ctx.engine().random();
    BuildLevel(random);
    if (!ctx.engine().System<NavigationWorld>().Build()) {
        state.SkipWithError("the level does not bake");
        return;
    }
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& o = GameObject::Create("Agent");
        o.transform().SetPosition(RandomPoint(random));
        agents.push_back(&o.AddComponent<NavMeshAgent>());
        // Below the 1.0 used by the retarget test in the loop, so an agent halted at its stopping
        // distance still gets a new goal.
        agents.back()->SetStoppingDistance(0.5f);
        agents.back()->SetDestination(RandomPoint(random));
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < state.range(1); ++i) {
        GameObject& o = GameObject::Create("Body");
        o.transform().SetPosition(RandomPoint(random) + Vector3(0.f, random.Range(2.f, 6.f), 0.f));
        o.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        bodies.push_back(&o.AddComponent<Rigidbody>());
    }
    int frame = 0;
    for (auto _ : state) {
        // The upkeep below runs on frames 30, 60 and so on, since pausing the timer has a cost of
        // its own.
        ctx.Step();
        // Keep every agent walking and every body moving, as in a fight.
        if (++frame % 30 != 0) continue;
        state.PauseTiming();
        for (NavMeshAgent* a : agents)
            if (a->remainingDistance() < 1.f) a->SetDestination(RandomPoint(random));
        // Only bodies that have nearly come to rest get the upward kick; the others keep their
        // motion.
        for (Rigidbody* b : bodies)
            if (glm::length(b->velocity()) < 0.1f)
                b->AddForce({0.f, 2.f, random.Range(-1.f, 1.f)}, ForceMode::Impulse);
        state.ResumeTiming();
    }
}
// The mixed load first, then agents alone and bodies alone, to show what each contributes.
BENCHMARK(BM_FrameOfAgentsAndBodies)
    ->Args({50, 50})
    ->Args({50, 0})
    ->Args({0, 50})
    ->Unit(benchmark::kMillisecond);

void BM_Bake40x40Level(benchmark::State& state) {
    SceneTestContext ctx;
    BuildLevel(ctx.engine().random());
    NavigationWorld& world = ctx.engine().System<NavigationWorld>();
    for (auto _ : state) benchmark::DoNotOptimize(world.Build());
}
BENCHMARK(BM_Bake40x40Level)->Unit(benchmark::kMillisecond);

/// The baked level and 64 pairs of points across it.
struct PathFixture {
    PathFixture() {
        BuildLevel(ctx.engine().random());
        PLATFORM_ASSERT(world.Build().ok(), "the benchmark level bakes");
        for (int i = 0; i < 64; ++i)
            pairs.emplace_back(RandomPoint(ctx.engine().random()), RandomPoint(ctx.engine().random()));
    }
    // Members are initialised in this order before the constructor's body runs: world refers into
    // ctx's engine, so ctx must stay above it.
    SceneTestContext ctx;
    NavigationWorld& world = ctx.engine().System<NavigationWorld>();
    std::vector<std::pair<Vector3, Vector3>> pairs;
};

void BM_PathQueryEngine(benchmark::State& state) {
    PathFixture f;
    // Kept outside the loop so that its storage can be reused by later queries.
    std::vector<Vector3> corners;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = f.pairs[i++ % f.pairs.size()];
        benchmark::DoNotOptimize(f.world.CalculatePath(from, to, -1, corners));
    }
}
BENCHMARK(BM_PathQueryEngine);

void BM_PathQueryDetour(benchmark::State& state) {
    PathFixture f;
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(f.world.detourMesh(), 2048);
    dtQueryFilter filter;
    // Half extents of the search box: a point inside a crate, at most 0.75 from its sides, can
    // still snap to a polygon beyond it.
    const float extents[3] = {2.f, 2.f, 2.f};
    dtPolyRef path[256];
    // Three floats per corner; both array sizes must match the limit of 256 passed to the calls
    // below.
    float straight[256 * 3];
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = f.pairs[i++ % f.pairs.size()];
        dtPolyRef startRef = 0, endRef = 0;
        float start[3], end[3];
        // Reads x, y and z as three consecutive floats; the snapped points, not the raw ones, go
        // on to the path calls.
        query->findNearestPoly(&from.x, extents, &filter, &startRef, start);
        query->findNearestPoly(&to.x, extents, &filter, &endRef, end);
        int count = 0, corners = 0;
        query->findPath(startRef, endRef, start, end, &filter, path, &count, 256);
        query->findStraightPath(start, end, path, count, straight, nullptr, nullptr, &corners, 256);
        benchmark::DoNotOptimize(corners);
    }
    // The query borrows the fixture's mesh, so it is freed while f is still alive.
    dtFreeNavMeshQuery(query);
}
BENCHMARK(BM_PathQueryDetour);

}  // namespace
}  // namespace platform
