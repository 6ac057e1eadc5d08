// Cost of one frame's tween update with many tweens running (the goals: 10 000 in under 1 ms, and
// under 50 ns a tween at 100 000).

#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {

constexpr float kFrame = 1.f / 60.f;

constexpr int kKinds = 8;
constexpr const char* kKindNames[kKinds] = {"move",           "local rotate",   "scale", "jump",
                                            "shake position", "shake rotation", "path",  "float"};

// The i-th tween of a frame, of one of the kinds the game uses.
Tween MakeOne(int i, int kind, Transform& t, float& value) {
    const float d = 0.5f + static_cast<float>(i % 7) * 0.1f;
    const Vector3 p{static_cast<float>(i % 100), 0.f, static_cast<float>(i / 100)};
    switch (kind) {
        case 0: return tween::Move(t, p + Vector3{0, 1, 0}, d);
        case 1: return tween::LocalRotate(t, Vector3{0, 90, 0}, d);
        case 2: return tween::Scale(t, 1.5f, d);
        case 3: return tween::Jump(t, p + Vector3{1, 0, 0}, 2.f, 1, d);
        case 4: return tween::ShakePosition(t, d, Vector3{1, 1, 0}, {.vibrato = 25});
        case 5: return tween::ShakeRotation(t, d, 0.3f);
        case 6: return tween::Path(t, {p + Vector3{1, 0, 0}, p + Vector3{1, 0, 1}, p}, d);
        default:
            return tween::To(
                t, [&value] { return value; }, [&value](float v) { value = v; }, 1.f, d);
    }
}

// `count` tweens, each repeating without end so the count stays, of the kind `kindOf` gives
// for each; the time is that of a steady frame.
template <class KindOf>
void RunFrames(benchmark::State& state, int count, const KindOf& kindOf) {
    Engine engine;
    std::vector<float> values(static_cast<std::size_t>(count), 0.f);
    for (int i = 0; i < count; ++i) {
        Transform& t = GameObject::Create("tweened").transform();
        MakeOne(i, kindOf(i), t, values[static_cast<std::size_t>(i)]).SetLoops(Tween::kLoopsWithoutEnd);
    }
    TweenManager& manager = engine.System<TweenManager>();
    manager.OnTweens(kFrame);  // starts them all
    for (auto _ : state) manager.OnTweens(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}

// Every kind in turn.
void BM_TweenFrame(benchmark::State& state) {
    RunFrames(state, static_cast<int>(state.range(0)), [](int i) { return i % kKinds; });
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One kind only (the first argument), to see what each costs.
void BM_KindFrame(benchmark::State& state) {
    const auto kind = static_cast<int>(state.range(0));
    state.SetLabel(kKindNames[kind]);
    RunFrames(state, static_cast<int>(state.range(1)), [kind](int) { return kind; });
}
BENCHMARK(BM_KindFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kKinds - 1, 1), {10000, 100000}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
