// The publisher bridge's demo screen: starts the hosted JVM with the SDK stand-in, builds the
// demo scene and runs it. Until the desktop window exists it always runs headless, a fixed
// 1/60 s per frame. The demo's lines go to the log.
//
//   sdk_demo [--headless] [--frames N] [--press-all]   (--help says what each does)

#include <cstdint>
#include <string>
#include <string_view>

#include "apps/common/Program.h"
#include "apps/common/StandinHost.h"
#include "apps/sdk_demo/SdkDemoScene.h"
#include "platform/app/DesktopApp.h"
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

void AddFlags(CLI::App& flags, Options& options) {
    flags.add_flag("--headless", options.headless, "run without a window (the only way it runs yet)");
    flags.add_option("--frames", options.frames, "frames to run after the start-up frames (default 60)")
        ->check(apps::Program::Count());
    flags.add_flag("--press-all", options.pressAll,
                   "press every button in turn; fail unless each press reaches its handler");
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

int Demo(const Options& options) {
    if (!options.headless) platform::Log::Info("no window on this build yet: running headless", kContext);

    const apps::StandinHost sdk;
    platform::Engine engine;
    const sdk_demo::SdkDemoScene scene = sdk_demo::SdkDemoScene::Build();
    platform::HeadlessDriver::Run(engine, kStartFrames);  // the demo starts the SDK on its first frame
    apps::StandinHost::AwaitIdle();
    platform::HeadlessDriver::Run(engine, kStartFrames);
    const int status = options.pressAll && !PressAll(engine, scene) ? 1 : 0;
    platform::DesktopApp::RunUndrawn(engine, options.frames);
    apps::StandinHost::AwaitIdle();
    platform::Log::Info("ran " + std::to_string(engine.clock().frameCount) + " frames", kContext);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    apps::Program program("sdk_demo", "The publisher bridge's demo screen, run headless.");
    Options options;
    AddFlags(program.commandLine(), options);
    return program.Run(argc, argv, [&options] { return Demo(options); });
}
