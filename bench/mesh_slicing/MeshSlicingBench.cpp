// The slicer on spheres of 1k to 1M triangles: a whole cut (vertex pass, triangle split, vertex
// merge, cap, two copies with their meshes and colliders), and the vertex merge alone, by the
// slicer and by the plain pairwise scan it replaces.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "mesh_slicing/slicing/SplitObject.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneTestContext.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/PrimitiveMesh.h"
#include "tests/mesh_slicing/slicing/PairwiseMerge.h"

namespace {

using slicing::MeshInfo;
using slicing::SplitObject;

/// A sphere of about `triangles` triangles: 2 · segments · rings with segments = 2 · rings.
std::shared_ptr<platform::Mesh> SphereOf(int triangles) {
    static std::map<int, std::shared_ptr<platform::Mesh>> made;
    auto& mesh = made[triangles];
    if (!mesh) {
        int rings = 2;
        while (4 * rings * rings < triangles) ++rings;
        mesh = platform::PrimitiveMesh::Sphere(0.5f, 2 * rings, rings);
    }
    return mesh;
}

void ClearScene() {
    auto& roots = platform::Engine::Current().scenes().activeScene().roots();
    while (!roots.empty()) platform::Engine::Current().DestroyImmediate(*roots.back());
}

SplitObject& Sliceable(const std::shared_ptr<platform::Mesh>& mesh) {
    platform::GameObject& o = platform::GameObject::Create("Sphere");
    o.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
    o.AddComponent<platform::MeshCollider>().SetMesh(mesh->vertices(), mesh->triangles());
    return o.AddComponent<SplitObject>();
}

void BM_Split(benchmark::State& state) {
    const auto mesh = SphereOf(static_cast<int>(state.range(0)));
    platform::SceneTestContext ctx;
    const platform::Plane plane(platform::Vector3(0.3f, 1.f, 0.2f), platform::Vector3(0.05f, 0.02f, 0.f));
    for (auto _ : state) {
        state.PauseTiming();
        ClearScene();
        SplitObject& target = Sliceable(mesh);
        ctx.Step();
        state.ResumeTiming();
        target.Split(plane);
    }
    state.counters["triangles"] = static_cast<double>(mesh->triangles().size() / 3);
}

template <void (*Merge)(MeshInfo&)>
void BM_Merge(benchmark::State& state) {
    const MeshInfo source(*SphereOf(static_cast<int>(state.range(0))));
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

BENCHMARK(BM_Split)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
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
