// The slicer demo: in a window, mouse strokes cut the shapes; headless, one stroke given on the
// command line is fed through the input as a finger press, move and release, and the objects
// are listed before and after (optionally with a screenshot of the result).
//
//   slicer_demo
//   slicer_demo [--headless] --stroke x0,y0,x1,y1 [--screenshot FILE.png]
// Stroke ends are pixels from the bottom-left of the headless 540 x 960 screen.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "apps/common/Program.h"
#include "apps/slicer_demo/SlicerScene.h"
#include "platform/app/DesktopApp.h"
#include "platform/app/Screenshot.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace {

struct Stroke {
    platform::Vector2 from, to;
};

struct Options {
    bool headless = false;
    std::optional<Stroke> stroke;
    std::string screenshot;
};

/// Four finite numbers separated by commas, with nothing else.
std::optional<Stroke> ParseStroke(std::string_view text) {
    float v[4];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, v[k]);
        if (error != std::errc() || !std::isfinite(v[k])) return std::nullopt;
        at = next;
    }
    if (at != end) return std::nullopt;
    return Stroke{{v[0], v[1]}, {v[2], v[3]}};
}

void AddFlags(CLI::App& flags, Options& options) {
    CLI::Option* stroke =
        flags
            .add_option_function<std::string>(
                "--stroke",
                [&options](const std::string& text) {
                    options.stroke = ParseStroke(text);
                    if (!options.stroke)
                        throw CLI::ValidationError("--stroke",
                                                   "wants x0,y0,x1,y1 in pixels, not \"" + text + "\"");
                },
                "cut along this stroke headless, in pixels from the bottom-left of 540 x 960")
            ->type_name("x0,y0,x1,y1");
    flags.add_flag("--headless", options.headless, "run without a window (needs --stroke)")->needs(stroke);
    flags.add_option("--screenshot", options.screenshot, "after the cut, write the picture to this PNG file")
        ->needs(stroke);
}

/// Frames of the headless run: the finger goes down after the first, moves after the second
/// and lifts after the third; the fourth cuts, and the fifth shows the halves.
constexpr int kFrames = 5;

int RunStroke(platform::Engine& engine, const Options& options) {
    const Stroke stroke = *options.stroke;
    bool saved = true;
    auto afterFrame = [&](int frame) {
        platform::Input& input = platform::Input::Current();
        switch (frame) {
            case 1:
                std::printf("before: %s", slicer_demo::SlicerScene::Describe().c_str());
                input.Press(stroke.from);
                break;
            case 2: input.Move(stroke.to); break;
            case 3: input.Release(stroke.to); break;
            case kFrames:
                std::printf("after: %s", slicer_demo::SlicerScene::Describe().c_str());
                if (!options.screenshot.empty()) saved = platform::Screenshot::Save(options.screenshot);
                break;
            default: break;
        }
    };
    if (options.screenshot.empty())
        platform::DesktopApp::RunUndrawn(engine, kFrames, afterFrame);
    else
        platform::DesktopApp::RunHeadless(engine, {kFrames, 0, {}, afterFrame});
    return saved ? 0 : 1;
}

int Demo(const Options& options) {
    platform::Engine engine;
    slicer_demo::SlicerScene::Build();
    if (options.stroke) return RunStroke(engine, options);
    if (!platform::DesktopApp::HasDisplay() ||
        !platform::DesktopApp::RunWindowed(engine, "Slicer", platform::DesktopApp::Run{}))
        throw std::runtime_error("no window to cut in; run headless with --stroke x0,y0,x1,y1");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    apps::Program program("slicer_demo",
                          "The slicer demo: cut shapes with mouse strokes, or one stroke headless.");
    Options options;
    AddFlags(program.commandLine(), options);
    return program.Run(argc, argv, [&options] { return Demo(options); });
}
