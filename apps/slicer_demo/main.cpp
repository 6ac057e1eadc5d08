// The slicer demo: in a window, mouse strokes cut the shapes; headless, one stroke given on the
// command line is fed through the input as a finger press, move and release, and the objects
// are listed before and after (optionally with a screenshot of the result).
//
//   slicer_demo
//   slicer_demo --stroke x0,y0,x1,y1 [--screenshot FILE.png]
// Stroke ends are pixels from the bottom-left of the headless 540 x 960 screen.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "apps/slicer_demo/SlicerScene.h"
#include "platform/app/DesktopApp.h"
#include "platform/app/Screenshot.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace {

struct Stroke {
    platform::Vector2 from, to;
};

struct Options {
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

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--stroke" && i + 1 < argc) {
            options.stroke = ParseStroke(argv[++i]);
            if (!options.stroke) {
                std::fprintf(stderr, "slicer_demo: --stroke wants x0,y0,x1,y1 in pixels, not \"%s\"\n",
                             argv[i]);
                return std::nullopt;
            }
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "slicer_demo: bad argument \"%s\"\n", argv[i]);
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() && !options.stroke) {
        std::fprintf(stderr, "slicer_demo: --screenshot goes with --stroke\n");
        return std::nullopt;
    }
    return options;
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
    if (options.screenshot.empty()) {
        platform::Screen::SetResolution(platform::DesktopApp::kHeadlessWidth,
                                        platform::DesktopApp::kHeadlessHeight);
        platform::HeadlessDriver::Run(engine, kFrames, afterFrame);
    } else {
        platform::DesktopApp::RunHeadless(engine, kFrames, 0, {}, afterFrame);
    }
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) return 2;
    if (!options->stroke && !platform::DesktopApp::HasDisplay()) {
        std::fprintf(stderr,
                     "slicer_demo: no display for a window; run headless with --stroke x0,y0,x1,y1\n");
        return 2;
    }
    try {
        platform::Engine engine;
        slicer_demo::SlicerScene::Build();
        if (options->stroke) return RunStroke(engine, *options);
        platform::DesktopApp::RunWindowed(engine, "Slicer");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "slicer_demo: %s\n", e.what());
        return 1;
    }
    return 0;
}
