// The slicer on spheres of 10k to 1M triangles and on a torus of 100k (whose section is a ring,
// so its cap is cut into ears around a hole): the geometric cut alone (halves, merge, caps) and
// the whole cut of a scene object (the same plus two copies with their meshes and colliders);
// a collider given a half's mesh (its share of the whole cut);
// and the vertex merge alone, by the slicer and by the plain pairwise scan it replaces.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "mesh_slicing/slicing/PlaneCut.h"
#include "mesh_slicing/slicing/SplitObject.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneTestContext.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/PrimitiveMesh.h"
#include "tests/mesh_slicing/slicing/PairwiseMerge.h"
#include "tests/mesh_slicing/slicing/TestShapes.h"

namespace {

using slicing::MeshInfo;
using slicing::SplitObject;

enum Shape { kSphere, kTorus };

/// A sphere of about `triangles` triangles (2 · segments · rings with segments = 2 · rings), or
/// a torus of about as many (2 · major · minor with major = 2 · minor).
std::shared_ptr<platform::Mesh> MeshOf(Shape shape, int triangles) {
    static std::map<std::pair<Shape, int>, std::shared_ptr<platform::Mesh>> made;
    auto& mesh = made[{shape, triangles}];
    if (mesh) return mesh;
    int rows = 2;
    while (4 * rows * rows < triangles) ++rows;
    if (shape == kSphere) {
        mesh = platform::PrimitiveMesh::Sphere(0.5f, 2 * rows, rows);
    } else {
        mesh = std::make_shared<platform::Mesh>(slicing::test::Torus(0.5f, 0.2f, 2 * rows, rows).GetMesh());
        mesh->RecalculateBounds();
    }
    return mesh;
}

// Tilted, off the centre: the sphere's section is one convex outline, the torus's a ring.
const platform::Plane kPlane(platform::Vector3(0.3f, 1.f, 0.2f), platform::Vector3(0.05f, 0.02f, 0.f));

void Count(benchmark::State& state, const platform::Mesh& mesh) {
    state.counters["triangles"] = static_cast<double>(mesh.triangles().size() / 3);
}

void BM_Cut(benchmark::State& state) {
    const auto mesh = MeshOf(static_cast<Shape>(state.range(1)), static_cast<int>(state.range(0)));
    const MeshInfo source(*mesh);
    const platform::Rect uvRange(0.f, 0.f, 1.f, 1.f);
    for (auto _ : state) {
        const slicing::PlaneCut cut(source, -kPlane.distance * kPlane.normal, kPlane.normal, true, uvRange);
        benchmark::DoNotOptimize(cut.positiveCap.get());
    }
    Count(state, *mesh);
}

void ClearScene() {
    auto& roots = platform::Engine::Current().scenes().activeScene().roots();
    while (!roots.empty()) platform::Engine::Current().DestroyImmediate(*roots.back());
}

SplitObject& Sliceable(const std::shared_ptr<platform::Mesh>& mesh) {
    platform::GameObject& o = platform::GameObject::Create("Shape");
    o.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
    o.AddComponent<platform::MeshCollider>().SetMesh(mesh->vertices(), mesh->triangles());
    return o.AddComponent<SplitObject>();
}

void BM_Split(benchmark::State& state) {
    const auto mesh = MeshOf(static_cast<Shape>(state.range(1)), static_cast<int>(state.range(0)));
    platform::SceneTestContext ctx;
    for (auto _ : state) {
        state.PauseTiming();
        ClearScene();
        SplitObject& target = Sliceable(mesh);
        ctx.Step();
        state.ResumeTiming();
        target.Split(kPlane);
    }
    Count(state, *mesh);
}

/// Setting a static collider's mesh, as each half of a cut does: its triangle tree and body.
void BM_SetColliderMesh(benchmark::State& state) {
    const auto mesh = MeshOf(kSphere, static_cast<int>(state.range(0)));
    platform::SceneTestContext ctx;
    auto& collider = platform::GameObject::Create("Shape").AddComponent<platform::MeshCollider>();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<platform::Vector3> positions = mesh->vertices();
        std::vector<int> triangles = mesh->triangles();
        state.ResumeTiming();
        collider.SetMesh(std::move(positions), std::move(triangles));
    }
    Count(state, *mesh);
}

void Shapes(benchmark::internal::Benchmark* b) {
    for (int triangles : {10000, 100000, 1000000}) b->Args({triangles, kSphere});
    b->Args({100000, kTorus});
    b->ArgNames({"triangles", "torus"})->Unit(benchmark::kMillisecond);
}

template <void (*Merge)(MeshInfo&)>
void BM_Merge(benchmark::State& state) {
    const MeshInfo source(*MeshOf(kSphere, static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        MeshInfo m = source;
        state.ResumeTiming();
        Merge(m);
        benchmark::DoNotOptimize(m.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(source.vertices.size());
}

void SlicerMerge(MeshInfo& m) { m.CombineVertices(0.001f); }
void PlainMerge(MeshInfo& m) { slicing::test::PairwiseMerge(m, 0.001f); }

}  // namespace

BENCHMARK(BM_Cut)->Apply(Shapes);
BENCHMARK(BM_Split)->Apply(Shapes);
BENCHMARK(BM_SetColliderMesh)->ArgName("triangles")->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Merge<SlicerMerge>)
    ->Name("BM_CombineVertices")
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);
// The plain scan compares every pair: 100k triangles already take seconds, 1M would take hours.
BENCHMARK(BM_Merge<PlainMerge>)
    ->Name("BM_PairwiseMerge")
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);
