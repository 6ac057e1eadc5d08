// Start-up of the game to its main page, and the frame cost of a part in which monsters
// fight, both headless with the hosted JVM and the SDK stand-in.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <thread>

#include "game/content/GameScene.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/Map.h"
#include "game/world/Matter.h"
#include "game/world/Monster.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/ObjectCloner.h"
#include "platform/java/JavaVm.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolders.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace {

/// Allocations made through operator new by the thread that steps the frames (the program's
/// main thread; the JVM's threads are not the frame's), so that a benchmark can tell how many
/// its frames make.
std::atomic<long> allocations{0};
const std::thread::id frameThread = std::this_thread::get_id();

}  // namespace

void* operator new(std::size_t size) {
    if (std::this_thread::get_id() == frameThread) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced new above allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

/// The one JVM of the program, started by the first benchmark that runs.
void StartJvm() {
    if (platform::JavaVm::IsRunning()) return;
    platform::MainThreadDispatcher::Instance();
    platform::JavaVm::Start({BOXFIGHT_STANDIN_JAR});
}

/// A data folder of its own for the program, so that no run finds an earlier run's record.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made = std::filesystem::temp_directory_path() / "boxfight-game-bench";
        std::filesystem::remove_all(made);
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

/// One start of the game from a fresh engine and a fresh hub to its first frame, which shows
/// the main page over the first map.
void StartOnce(benchmark::State& state) {
    platform::Engine engine;
    game::GameScene::Register();  // the outermost engine starts from a fresh process state
    game::GameSet::Reset();
    engine.scenes().LoadScene(game::GameScene::kName);
    platform::HeadlessDriver::Run(engine, 1);
    benchmark::DoNotOptimize(game::GameSet::instance().gameManager->nowMap.get());
    state.PauseTiming();
    game::GameSet::Reset();
    engine.scenes().UnloadAll();
    state.ResumeTiming();
}

void PrepareStartUp() {
    platform::Log::SetEnabled(false);
    platform::DataFolders::SetPersistentDataFolder(DataFolder());
}

/// The process's first start: the JVM starts too (it can start once per process, so this
/// runs once and only as the program's first benchmark).
void FirstStartUpWithTheJvm(benchmark::State& state) {
    if (platform::JavaVm::IsRunning()) {
        state.SkipWithError("the JVM already runs: run this benchmark first");
        return;
    }
    PrepareStartUp();
    for (auto _ : state) {
        StartJvm();
        StartOnce(state);
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(FirstStartUpWithTheJvm)->Iterations(1)->Unit(benchmark::kMillisecond);

void StartUpToTheMainPage(benchmark::State& state) {
    StartJvm();
    PrepareStartUp();
    for (auto _ : state) StartOnce(state);
    platform::Log::SetEnabled(true);
}
BENCHMARK(StartUpToTheMainPage)->Unit(benchmark::kMillisecond);

/// Argument: monsters, in pairs that face each other across 4 m of open ground, ten pairs to a
/// row, rows 8 m apart; they fight without end. Twenty are in a steady state after the warm-up:
/// their hit effects come from the pool, so a frame makes nothing and must not allocate.
void FrameOfAPartWithMonstersFighting(benchmark::State& state) {
    StartJvm();
    PrepareStartUp();
    {
        platform::Engine engine;
        game::GameScene::Register();
        game::GameSet::Reset();
        engine.scenes().LoadScene(game::GameScene::kName);
        platform::HeadlessDriver::Run(engine, 1);
        game::GameSet& set = game::GameSet::instance();
        game::Map& map = *set.gameManager->nowMap;
        for (const platform::Ref<game::Monster>& enemy : map.allEnemyMonster)
            platform::Destroy(enemy->gameObject());
        map.allEnemyMonster.clear();
        const game::MonsterConfig& row = *set.matter->GetMonsterData("slime");
        const int count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            const bool enemy = i % 2 == 0;
            const float rowZ = static_cast<float>(i / 20) * 8.f;
            const platform::Vector3 at(-9.f + static_cast<float>(i / 2 % 10) * 2.f, 0.f,
                                       rowZ + (enemy ? 14.f : 10.f));
            auto& m = *platform::Instantiate(row.monster->gameObject(), at, platform::rotation::identity,
                                             map.monsterNode.get())
                           .GetComponent<game::Monster>();
            if (enemy)
                map.AddEnemyMonster(m);
            else
                map.AddPlayerMonster(m);
            m.SetConfig(row, enemy ? -1 : i / 2);
            m.life = m.maxLife = 1 << 30;
        }
        set.gameManager->StartGame();
        // They meet and fight until every list a fight fills (effects, voices, tweens) has
        // reached its peak: ten quiet seconds in a row.
        for (int quiet = 0, frame = 0; quiet < 600 && frame < 10000; ++frame) {
            const long was = allocations.load();
            engine.Step(platform::HeadlessDriver::kFrameTime);
            quiet = allocations.load() == was ? quiet + 1 : 0;
        }
        const long before = allocations.load();
        for (auto _ : state) engine.Step(platform::HeadlessDriver::kFrameTime);
        const long made = allocations.load() - before;
        state.counters["allocations/frame"] =
            benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
        if (count == 20 && made > 0) state.SkipWithError("a steady frame of 20 fighting monsters allocates");
        int fighting = 0;
        for (const platform::Ref<game::Monster>& m : map.allPlayerMonster) fighting += m->life < m->maxLife;
        state.counters["hurt"] = fighting;
        game::GameSet::Reset();
        engine.scenes().UnloadAll();
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(FrameOfAPartWithMonstersFighting)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
