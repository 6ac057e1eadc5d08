// The game program's start-up as a player waits for it: the whole process, spawned afresh each
// run with an empty data folder (a first start, no saved record), timed to its main page (the
// line it logs after the first frame) and to its exit after that frame.
//
// The program is the game this build made, or $BOXFIGHT_GAME when set (to compare builds).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kMainPageLine = "main page shown";

struct Run {
    double mainPage = 0.;  // [Units: s]
    double exit = 0.;      // [Units: s]
    bool shown = false;
    int status = -1;
};

const char* Program() {
    const char* chosen = std::getenv("BOXFIGHT_GAME");
    return chosen != nullptr ? chosen : BOXFIGHT_GAME_PROGRAM;
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Starts the game for one frame with its output on a pipe, and times it.
Run StartOnce(const std::filesystem::path& dataDir) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {Program(), "--headless", "--frames",
                                     "1",       "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    Run run;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    std::string text;
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = read(out[0], buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(n));
        if (!run.shown && text.find(kMainPageLine) != std::string::npos) {
            run.mainPage = Since(start);
            run.shown = true;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exit = Since(start);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void BM_StartToMainPageAndExit(benchmark::State& state) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("startup_bench." + std::to_string(getpid()));
    double mainPage = 0.;
    int count = 0;
    for (auto _ : state) {
        const std::filesystem::path dataDir = root / std::to_string(count);
        const Run run = StartOnce(dataDir);
        if (run.status != 0 || !run.shown) {
            state.SkipWithError(
                (std::string(Program()) + " did not show its main page and exit cleanly").c_str());
            break;
        }
        state.SetIterationTime(run.exit);
        mainPage += run.mainPage;
        ++count;
    }
    std::filesystem::remove_all(root);
    // The iteration time is the time to exit; this is the time to the main page, in ms.
    state.counters["main_page_ms"] = count > 0 ? 1e3 * mainPage / count : 0.;
}
BENCHMARK(BM_StartToMainPageAndExit)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
