#include "platform/app/DesktopApp.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/app/Renderer.h"
#include "platform/app/Screenshot.h"
#include "platform/app/SdlAudioBackend.h"
#include "platform/app/Window.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

/// The renderer drawing into the window's context for as long as it lives.
class AttachedRenderer {
public:
    AttachedRenderer(Engine& engine, const Window& window) : renderer_(engine.System<Renderer>()) {
        Screen::SetResolution(window.width(), window.height());
        renderer_.Attach();
    }
    ~AttachedRenderer() { renderer_.Detach(); }
    AttachedRenderer(const AttachedRenderer&) = delete;
    AttachedRenderer& operator=(const AttachedRenderer&) = delete;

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

}  // namespace

bool DesktopApp::HasDisplay() { return Window::HasDisplay(); }

std::filesystem::path DesktopApp::ScreenshotPath(const std::filesystem::path& folder, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", frame);
    return folder / name;
}

void DesktopApp::RunWindowed(Engine& engine, const std::string& title,
                             const std::function<void(bool focused)>& onFocusChanged) {
    Window window(Window::Settings{title, 0, 0, false});
    window.onFocusChanged = onFocusChanged;
    AttachedRenderer renderer(engine, window);
    AudioSystem& audio = engine.System<AudioSystem>();
    if (!audio.backend()) audio.SetBackend(std::make_unique<SdlAudioBackend>());

    FramePacer pacer;
    double last = Seconds();
    while (window.ProcessEvents(engine.System<Input>())) {
        const double now = Seconds();
        engine.Step(static_cast<float>(now - last));
        last = now;
        renderer->DrawOverlays();
        window.Present();
        pacer.Wait();
    }
}

void DesktopApp::RunHeadless(Engine& engine, int frames, int screenshotEvery,
                             const std::filesystem::path& folder,
                             const std::function<void(int frame)>& afterFrame) {
    Window window(Window::Settings{"headless", kHeadlessWidth, kHeadlessHeight, true});
    AttachedRenderer renderer(engine, window);
    if (screenshotEvery > 0) std::filesystem::create_directories(folder);
    for (int i = 0; i < frames; ++i) {
        engine.Step(HeadlessDriver::kFrameTime);
        renderer->DrawOverlays();
        const int frame = engine.clock().frameCount;
        if (screenshotEvery > 0 && frame % screenshotEvery == 0) {
            const std::filesystem::path path = ScreenshotPath(folder, frame);
            if (!Screenshot::Save(path.string()))
                throw std::runtime_error("cannot write the screenshot " + path.string());
        }
        if (afterFrame) afterFrame(frame);
        window.Present();
    }
}

}  // namespace platform
