// The game program: starts the hosted JVM with the SDK stand-in, loads the game scene and runs
// it in a window (mouse = finger) when there is a display, else headless, a fixed 1/60 s per
// frame, optionally writing a screenshot every second of game time; with --autoplay (headless)
// a bot plays the levels through the pointer and logs what it does. The record is saved when
// the run ends, however it ends: its frames run out, the window closes, Esc or Q, a stop signal.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "apps/common/Program.h"
#include "apps/common/StandinHost.h"
#include "game/content/AutoPlayer.h"
#include "game/content/GameScene.h"
#include "game/content/PlayLog.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/Map.h"
#include "platform/app/DesktopApp.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Language.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolders.h"

namespace {

constexpr const char* kContext = "game";
/// Frames of a headless run when --frames is not given.
constexpr int kHeadlessFrames = 600;
/// Frames between screenshots: one a second.
constexpr int kShotEvery = 60;

struct Options {
    bool headless = false;
    bool autoplay = false;
    std::optional<int> frames;
    std::string screenshots;
    std::string dataDir;
    std::string lang;
    std::uint32_t seed = 1;
};

void AddFlags(CLI::App& flags, Options& options) {
    flags.add_flag("--headless", options.headless, "run without a window, 1/60 s a frame");
    flags.add_flag("--autoplay", options.autoplay, "headless, a bot plays the levels and logs them");
    flags.add_option("--frames", options.frames, "frames to run (headless: 600; a window: until closed)")
        ->check(apps::Program::Count());
    flags.add_option("--screenshots", options.screenshots,
                     "write a PNG of every 60th frame into this folder");
    flags.add_option("--data-dir", options.dataDir, "folder of the saved record and preferences");
    flags.add_option("--lang", options.lang, "language of the texts: zh or en (or a locale such as zh_CN)")
        ->check(CLI::Validator(
            [](const std::string& code) -> std::string {
                if (platform::LanguageFromCode(code)) return {};
                return "wants zh or en, not \"" + code + "\"";
            },
            "zh|en"));
    flags.add_option("--seed", options.seed, "seed of the game's random numbers");
}

/// One line about the level on the screen: what the player sees when the main page shows.
void LogLevel() {
    const game::GameSet& set = game::GameSet::instance();
    if (!set.gameManager->nowMap) return;  // the level could not start, as logged
    const game::Map& map = *set.gameManager->nowMap;
    platform::Log::Info("main page shown: level " + std::to_string(set.userData->levelIndex + 1) + ", map " +
                            map.gameObject().name() + " with " + std::to_string(map.allLevelPart.size()) +
                            " parts, " + std::to_string(map.allEnemyMonster.size()) + " enemies in the first",
                        kContext);
}

/// Runs the game the way the options and the machine allow.
void Run(platform::Engine& engine, const Options& options) {
    bool shown = false;
    platform::DesktopApp::Run run{options.frames, options.screenshots.empty() ? 0 : kShotEvery,
                                  options.screenshots, [&shown](int) {
                                      if (!shown) LogLevel();
                                      shown = true;
                                  }};
    if (!options.headless) {
        if (!platform::DesktopApp::HasDisplay())
            platform::Log::Info("no display: running headless", kContext);
        else if (platform::DesktopApp::RunWindowed(engine, "boxfight", run, apps::StandinHost::ReportFocus))
            return;
        else
            platform::Log::Info("running headless", kContext);
    }
    run.frames = options.frames.value_or(kHeadlessFrames);
    platform::Log::Info("headless, " + std::to_string(*run.frames) + " frames", kContext);
    if (run.screenshotEvery == 0) {
        platform::DesktopApp::RunUndrawn(engine, *run.frames, run.afterFrame);
    } else {
        platform::DesktopApp::RunHeadless(engine, run);
        platform::Log::Info("screenshots in " + options.screenshots, kContext);
    }
}

int Play(Options options) {
    options.headless = options.headless || options.autoplay;
    const apps::StandinHost sdk;
    platform::Engine engine;
    engine.random().InitState(options.seed);
    if (!options.dataDir.empty()) platform::DataFolders::SetPersistentDataFolder(options.dataDir);
    const platform::Language language = platform::ChooseLanguage(options.lang, "");
    platform::Log::Info("data folder " + platform::DataFolders::PersistentDataFolder().string() +
                            ", assets " + platform::DataFolders::ApplicationDataFolder().string() +
                            ", language " + std::string(platform::LanguageCode(language)),
                        kContext);
    game::GameSet::instance().localization.SetCurrentLanguage(language);

    game::GameScene::Register();
    engine.scenes().LoadScene(game::GameScene::kName);
    const std::string& error = game::GameSet::instance().configError;
    if (!error.empty()) throw std::runtime_error("cannot start: " + error);
    const game::PlayLog& playLog = platform::GameObject::Create("PlayLog").AddComponent<game::PlayLog>();
    if (options.autoplay) platform::GameObject::Create("AutoPlayer").AddComponent<game::AutoPlayer>();
    Run(engine, options);
    if (!error.empty()) throw std::runtime_error("stopped: " + error);  // a level whose map could not be made
    game::GameSet::instance().SaveUserData();
    platform::Log::Info("ran " + std::to_string(engine.clock().frameCount) + " frames; record saved",
                        kContext);
    platform::Log::Info("summary: levels won " + std::to_string(playLog.levelsWon()) + ", lost " +
                            std::to_string(playLog.levelsLost()) + ", in " +
                            std::to_string(engine.clock().frameCount) + " frames",
                        kContext);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    apps::Program program("game", "The game: in a window when there is a display, else headless.");
    Options options;
    AddFlags(program.commandLine(), options);
    return program.Run(argc, argv, [&options] { return Play(options); });
}
