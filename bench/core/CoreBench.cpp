// Engine overhead of the frame loop and of copying templates.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"

namespace {

using namespace platform;

class Spinner : public Behaviour {
public:
    float angle = 0.f;
    void Update() override { angle += 1.f; }
    void FixedUpdate() override { angle -= 0.5f; }
    void LateUpdate() override { angle *= 0.999f; }
};

// One frame with N running components, each with three per-frame calls; the time per
// component is the engine's overhead plus three trivial bodies.
void BM_FrameStep(benchmark::State& state) {
    SceneTestContext ctx;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("o").AddComponent<Spinner>();
    ctx.Step(2);
    for (auto _ : state) ctx.engine().Step(1.f / 60.f);
    // Seconds per component per frame, shown in ns by the reporter's "per" counter.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

class Link : public Behaviour {
public:
    Ref<GameObject> target;
    void VisitRefs(RefVisitor& v) override { v(target); }
};

// A 50-object template (a root, 7 branches of 7 leaves minus one), each with a component
// that refers to its parent.
std::unique_ptr<GameObject> MakeTemplate() {
    auto root = GameObject::CreateTemplate("root");
    int count = 1;
    for (int b = 0; b < 7 && count < 50; ++b) {
        GameObject& branch = GameObject::Create("branch", &root->transform());
        branch.AddComponent<Link>().target = root.get();
        ++count;
        for (int l = 0; l < 7 && count < 50; ++l, ++count)
            GameObject::Create("leaf", &branch.transform()).AddComponent<Link>().target = &branch;
    }
    return root;
}

void BM_Instantiate50(benchmark::State& state) {
    SceneTestContext ctx;
    auto tmpl = MakeTemplate();
    for (auto _ : state) {
        GameObject& copy = Instantiate(*tmpl);
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        ctx.engine().DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

// Unloading a scene of N root objects: the cost should grow with N, not with its square.
void BM_SceneUnload(benchmark::State& state) {
    SceneTestContext ctx;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < state.range(0); ++i) GameObject::Create("root");
        state.ResumeTiming();
        ctx.engine().scenes().UnloadAll();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SceneUnload)->Arg(10000)->Arg(40000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
