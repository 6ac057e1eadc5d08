// One rewarded-video request on the whole road: the facade's ShowRewardAd down to the Java SDK
// stand-in, its answer on the SDK's listener thread, the dispatcher, and the reward callback on
// the main thread in the next frame.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaVm.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"
#include "publisher_sdk/native/StaticOtherConfig.h"
#include "publisher_sdk/native/ZRGNativeInterface.h"

namespace {

// The JVM starts with the first run of the benchmark, so listing it starts none.
const platform::JavaClass& Control() {
    static const platform::JavaClass control = [] {
        platform::JavaVm::Start({BENCH_CLASS_PATH});
        const platform::JavaClass found = platform::JavaClass::Find("com.zanro.sdk.ZanroControl");
        found.CallStatic("setShowDelayMillis", {std::int64_t{0}});
        zrg::StaticOtherConfig::IsLogEnable = false;  // no console lines in the loop
        return found;
    }();
    return control;
}

void RewardedRequest(benchmark::State& state) {
    const platform::JavaClass& control = Control();

    platform::Engine engine;
    zrg::ZRGSDKManager& sdk = zrg::ZRGSDKManager::Instance();
    // The listeners without the facade's start-up, which would count a login in the store.
    zrg::ZRGNativeInterface::Instance().Init(nullptr);

    bool granted = false;
    std::int64_t frames = 0;
    for (auto _ : state) {
        granted = false;
        sdk.ShowRewardAd(
            zrg::ZRGRVPositionName::RV_GetBox, [&](bool flag) { granted = flag; }, nullptr, true);
        while (!granted) {
            engine.Step(1.f / 60.f);
            ++frames;
        }
        if (state.iterations() % 1024 == 0) {
            state.PauseTiming();
            control.CallStatic("clearCalls");
            state.ResumeTiming();
        }
    }
    state.counters["frames per request"] =
        benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(RewardedRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
