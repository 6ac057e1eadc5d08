#include "platform/app/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/app/Renderer.h"
#include "platform/app/Screenshot.h"
#include "platform/app/SdlAudioBackend.h"
#include "platform/app/StopSignal.h"
#include "platform/app/Window.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

constexpr std::string_view kContext = "DesktopApp";

/// The renderer drawing into the window's context for as long as it lives, with the screen
/// the size of the window's picture.
class AttachedRenderer {
public:
    AttachedRenderer(Engine& engine, const Window& window) : renderer_(engine.System<Renderer>()) {
        Fit(window);
        renderer_.Attach();
    }
    ~AttachedRenderer() { renderer_.Detach(); }
    AttachedRenderer(const AttachedRenderer&) = delete;
    AttachedRenderer& operator=(const AttachedRenderer&) = delete;

    /// Follows the window's picture after a resize.
    void Fit(const Window& window) {
        const SDL_Rect picture = window.picture();
        if (picture.w != Screen::width() || picture.h != Screen::height())
            Screen::SetResolution(picture.w, picture.h);
        renderer_.SetPictureOrigin(picture.x, picture.y);
    }

    Renderer* operator->() const { return &renderer_; }

private:
    Renderer& renderer_;
};

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Sleeps until the next frame is due at the target rate; frames that ran late are not made
/// up for.
class FramePacer {
public:
    void Wait() {
        const int rate = Time::targetFrameRate();
        const double now = Seconds();
        if (rate <= 0) {
            next_ = now;
            return;
        }
        next_ = std::max(next_ + 1.0 / rate, now);
        if (next_ > now) SDL_Delay(static_cast<Uint32>((next_ - now) * 1000.0));
    }

private:
    double next_ = Seconds();
};

/// A run goes on while it has frames left and no stop signal came.
bool GoesOn(const DesktopApp::Run& run, int done) {
    return (!run.frames || done < *run.frames) && StopSignal::Received() == 0;
}

/// What follows the step of a drawn frame: the overlays, the screenshot when one is due, and
/// the run's own callback.
void EndFrame(Engine& engine, const AttachedRenderer& renderer, const DesktopApp::Run& run) {
    renderer->DrawOverlays();
    const int frame = engine.clock().frameCount;
    if (run.screenshotEvery > 0 && frame % run.screenshotEvery == 0) {
        const std::filesystem::path path = DesktopApp::ScreenshotPath(run.folder, frame);
        if (!Screenshot::Save(path.string()))
            throw std::runtime_error("cannot write the screenshot " + path.string());
    }
    if (run.afterFrame) run.afterFrame(frame);
}

void MakeScreenshotFolder(const DesktopApp::Run& run) {
    if (run.screenshotEvery > 0) std::filesystem::create_directories(run.folder);
}

/// SDL falls back to its offscreen driver when the display named cannot be reached (a stale
/// DISPLAY): such a window would run unseen and forever. Asked for by name, it is a test's.
bool FellBackOffscreen(const Window& window) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return window.offscreen() && Window::HasDisplay() &&
           (asked == nullptr || std::string_view(asked) != "offscreen");
}

/// Opens `window` on the display; false, with the reason logged, when it cannot show there.
bool OpenWindow(std::optional<Window>& window, const std::string& title) {
    try {
        window.emplace(Window::Settings{title, 0, 0, false});
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("cannot open a window: ") + error.what(), kContext);
        return false;
    }
    if (!FellBackOffscreen(*window)) return true;
    window.reset();
    const char* display = std::getenv("DISPLAY");
    Log::Error(std::string("cannot open a window: the display ") + (display ? display : "named") +
                   " cannot be reached",
               kContext);
    return false;
}

}  // namespace

bool DesktopApp::HasDisplay() { return Window::HasDisplay(); }

std::filesystem::path DesktopApp::ScreenshotPath(const std::filesystem::path& folder, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", frame);
    return folder / name;
}

bool DesktopApp::RunWindowed(Engine& engine, const std::string& title, const Run& run,
                             const std::function<void(bool focused)>& onFocusChanged) {
    std::optional<Window> window;
    if (!OpenWindow(window, title)) return false;
    window->onFocusChanged = onFocusChanged;
    AttachedRenderer renderer(engine, *window);
    AudioSystem& audio = engine.System<AudioSystem>();
    if (!audio.backend()) audio.SetBackend(std::make_unique<SdlAudioBackend>());
    Log::Info("window " + std::to_string(window->width()) + "x" + std::to_string(window->height()) +
                  " on the video driver " + Window::VideoDriver(),
              kContext);
    MakeScreenshotFolder(run);

    FramePacer pacer;
    double last = Seconds();
    for (int done = 0; GoesOn(run, done) && window->ProcessEvents(engine.System<Input>()); ++done) {
        renderer.Fit(*window);
        const double now = Seconds();
        engine.Step(static_cast<float>(now - last));
        last = now;
        EndFrame(engine, renderer, run);
        window->Present();
        pacer.Wait();
    }
    return true;
}

void DesktopApp::RunHeadless(Engine& engine, const Run& run) {
    PLATFORM_ASSERT(run.frames.has_value(), "a headless run needs its number of frames");
    Window window(Window::Settings{"headless", kHeadlessWidth, kHeadlessHeight, true});
    AttachedRenderer renderer(engine, window);
    MakeScreenshotFolder(run);
    for (int done = 0; GoesOn(run, done); ++done) {
        engine.Step(HeadlessDriver::kFrameTime);
        EndFrame(engine, renderer, run);
        window.Present();
    }
}

void DesktopApp::RunUndrawn(Engine& engine, int frames, const std::function<void(int frame)>& afterFrame) {
    Screen::SetResolution(kHeadlessWidth, kHeadlessHeight);
    for (int done = 0; done < frames && StopSignal::Received() == 0; ++done)
        HeadlessDriver::Run(engine, 1, afterFrame);
}

}  // namespace platform
