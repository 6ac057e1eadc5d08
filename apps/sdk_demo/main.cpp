// The publisher bridge's demo screen: starts the hosted JVM with the SDK stand-in, builds the
// demo scene and runs it. Until the desktop window exists it always runs headless, a fixed
// 1/60 s per frame. The demo's lines go to the log.
//
//   sdk_demo [--headless] [--frames N] [--press-all]
//
// --frames N   frames to run after the start-up frames (default 60)
// --press-all  presses every button in turn through the pointer events (press, release two
//              frames later), waits for the SDK's answers, and fails unless every press
//              reached its handler

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "apps/common/ProgramArguments.h"
#include "apps/common/StandinHost.h"
#include "apps/sdk_demo/SdkDemoScene.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace {

constexpr std::string_view kContext = "sdk_demo";
constexpr int kStartFrames = 2;
constexpr int kFramesBetweenPointerEvents = 2;

struct Options {
    bool headless = false;
    bool pressAll = false;
    int frames = 60;
};

using apps::ParseNumber;

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--press-all") {
            options.pressAll = true;
        } else if (arg == "--frames" && i + 1 < argc && ParseNumber(argv[i + 1], options.frames) &&
                   options.frames >= 0) {
            ++i;
        } else {
            std::fprintf(stderr, "sdk_demo: bad argument \"%s\"\n", argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

/// Clicks every button of the scene where a finger would, then lets the answers arrive.
bool PressAll(platform::Engine& engine, const sdk_demo::SdkDemoScene& scene) {
    for (const auto& entry : scene.buttons) {
        const platform::Button* button = entry.button.get();
        if (button == nullptr) continue;
        const platform::Vector2 point = sdk_demo::SdkDemoScene::ScreenPoint(*button);
        platform::Log::Info("pressing " + entry.label, kContext);
        platform::Input::Current().Press(point);
        platform::HeadlessDriver::Run(engine, kFramesBetweenPointerEvents);
        platform::Input::Current().Release(point);
        platform::HeadlessDriver::Run(engine, kFramesBetweenPointerEvents);
    }
    // Answers posted to the main thread run in the frames after the SDK delivered them.
    apps::StandinHost::AwaitIdle();
    platform::HeadlessDriver::Run(engine, kFramesBetweenPointerEvents);
    const int pressed = static_cast<int>(scene.buttons.size());
    platform::Log::Info(
        std::to_string(*scene.clicks) + " of " + std::to_string(pressed) + " presses reached their handlers",
        kContext);
    return *scene.clicks == pressed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) return 2;
    if (!options->headless) platform::Log::Info("no window on this build yet: running headless", kContext);

    const apps::StandinHost sdk;

    int status = 0;
    {
        platform::Engine engine;
        const sdk_demo::SdkDemoScene scene = sdk_demo::SdkDemoScene::Build();
        platform::HeadlessDriver::Run(engine, kStartFrames);  // the demo starts the SDK on its first frame
        apps::StandinHost::AwaitIdle();
        platform::HeadlessDriver::Run(engine, kStartFrames);
        if (options->pressAll && !PressAll(engine, scene)) status = 1;
        platform::HeadlessDriver::Run(engine, options->frames);
        apps::StandinHost::AwaitIdle();
        platform::Log::Info("ran " + std::to_string(engine.clock().frameCount) + " frames", kContext);
    }
    return status;
}
