// The game program: starts the hosted JVM with the SDK stand-in, loads the game scene and runs
// it in a window (mouse = finger) when there is a display, else headless, a fixed 1/60 s per
// frame, optionally writing a screenshot every second of game time; with --autoplay (headless)
// a bot plays the levels through the pointer and logs what it does.
//
//   game [--headless] [--autoplay] [--frames N] [--screenshots DIR] [--data-dir DIR] [--lang zh|en] [--seed
//   S]

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "apps/common/ProgramArguments.h"
#include "apps/common/StandinHost.h"
#include "game/content/AutoPlayer.h"
#include "game/content/GameScene.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/Map.h"
#include "platform/app/DesktopApp.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/localization/Language.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolders.h"

namespace {

struct Options {
    bool headless = false;
    bool autoplay = false;
    int frames = 600;
    std::string screenshots;
    std::string dataDir;
    std::string lang;
    std::uint32_t seed = 1;
};

using apps::ParseNumber;

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = options.headless = true;
        } else if (arg == "--frames" && hasValue && ParseNumber(argv[i + 1], options.frames) &&
                   options.frames >= 0) {
            ++i;
        } else if (arg == "--screenshots" && hasValue) {
            options.screenshots = argv[++i];
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--lang" && hasValue) {
            options.lang = argv[++i];
        } else if (arg == "--seed" && hasValue && ParseNumber(argv[i + 1], options.seed)) {
            ++i;
        } else {
            std::fprintf(stderr, "game: bad argument \"%s\"\n", argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

/// One line about the level on the screen: what the player sees when the main page shows.
void LogLevel() {
    const game::GameSet& set = game::GameSet::instance();
    if (!set.gameManager->nowMap) return;  // the level could not start, as logged
    const game::Map& map = *set.gameManager->nowMap;
    platform::Log::Info("main page shown: level " + std::to_string(set.userData->levelIndex + 1) + ", map " +
                            map.gameObject().name() + " with " + std::to_string(map.allLevelPart.size()) +
                            " parts, " + std::to_string(map.allEnemyMonster.size()) + " enemies in the first",
                        "game");
}

/// Runs the game the way the options and the machine allow.
void Run(platform::Engine& engine, const Options& options) {
    bool shown = false;
    const auto afterFrame = [&shown](int) {
        if (!shown) LogLevel();
        shown = true;
    };
    if (!options.headless && platform::DesktopApp::HasDisplay()) {
        platform::DesktopApp::RunWindowed(engine, "boxfight", apps::StandinHost::ReportFocus);
        return;
    }
    if (!options.headless) platform::Log::Info("no display: running headless", "game");
    if (options.screenshots.empty()) {
        platform::HeadlessDriver::Run(engine, options.frames, afterFrame);
    } else {
        constexpr int kShotEvery = 60;  // one a second
        platform::DesktopApp::RunHeadless(engine, options.frames, kShotEvery, options.screenshots,
                                          afterFrame);
        platform::Log::Info("screenshots in " + options.screenshots, "game");
    }
    platform::Log::Info("ran " + std::to_string(options.frames) + " frames", "game");
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) return 2;

    const apps::StandinHost sdk;

    int status = 0;
    {
        platform::Engine engine;
        engine.random().InitState(options->seed);
        if (!options->dataDir.empty()) platform::DataFolders::SetPersistentDataFolder(options->dataDir);
        game::GameSet::instance().localization.SetCurrentLanguage(
            platform::ChooseLanguage(options->lang, ""));

        game::GameScene::Register();
        engine.scenes().LoadScene(game::GameScene::kName);
        const std::string& error = game::GameSet::instance().configError;
        if (!error.empty()) {
            std::fprintf(stderr, "game: cannot start: %s\n", error.c_str());
            status = 1;
        } else {
            if (options->autoplay)
                platform::GameObject::Create("AutoPlayer").AddComponent<game::AutoPlayer>();
            try {
                Run(engine, *options);
            } catch (const std::runtime_error& e) {  // no window, GL context or screenshot file
                std::fprintf(stderr, "game: %s\n", e.what());
                status = 1;
            }
            if (!error.empty()) {  // a level whose map could not be made
                std::fprintf(stderr, "game: stopped: %s\n", error.c_str());
                status = 1;
            }
        }
    }
    return status;
}
