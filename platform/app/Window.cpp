#include "platform/app/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/app/SdlEventFeed.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Part of the desktop's usable area a new window may take: the rest is left to the frame the
/// window manager puts around it, whose size is known only once the window shows.
constexpr float kDesktopShare = 0.95f;

/// The largest rectangle of width over height `aspect` inside `width` x `height`, centred.
SDL_Rect Fit(float aspect, int width, int height) {
    SDL_Rect fitted{0, 0, width, height};
    if (static_cast<float>(width) > aspect * static_cast<float>(height))
        fitted.w = static_cast<int>(std::lround(aspect * static_cast<float>(height)));
    else
        fitted.h = static_cast<int>(std::lround(static_cast<float>(width) / aspect));
    fitted.x = (width - fitted.w) / 2;
    fitted.y = (height - fitted.h) / 2;
    return fitted;
}

/// The design shape at the largest size that fits the desktop's usable area.
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable{0, 0, Window::kDesignWidth, Window::kDesignHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const SDL_Rect fitted = Fit(static_cast<float>(Window::kDesignWidth) / Window::kDesignHeight,
                                static_cast<int>(static_cast<float>(usable.w) * kDesktopShare),
                                static_cast<int>(static_cast<float>(usable.h) * kDesktopShare));
    width = std::max(fitted.w, 1);
    height = std::max(fitted.h, 1);
}

bool IsClosingKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN &&
           (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_q);
}

/// Starts SDL's video with the offscreen driver or the display's, and loads the GL library;
/// the first window of the process does it, and both stay until the process ends. Unloading
/// them would unload Mesa's driver with each window: the next window would pay its start-up
/// again, and the leak checker would report the driver's memory, no longer reachable from
/// its unmapped globals, as leaked. The name of the driver in use.
std::string StartVideo(bool offscreen) {
    static const std::string driver = [offscreen] {
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL video");
        if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("cannot load the OpenGL library");
        return std::string(SDL_GetCurrentVideoDriver());
    }();
    return driver;
}

}  // namespace

bool Window::HasDisplay() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

std::string Window::VideoDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "none";
}

Window::Window(const Settings& settings) {
    const bool wantOffscreen = settings.offscreen || !HasDisplay();
    offscreen_ = StartVideo(wantOffscreen) == "offscreen";
    // A hidden window of a display driver may not keep what is drawn into it.
    if (wantOffscreen && !offscreen_)
        throw std::runtime_error("cannot draw offscreen: this process already shows windows on the display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    int width = settings.width, height = settings.height;
    if (width <= 0 || height <= 0) {
        width = kDesignWidth / 2;
        height = kDesignHeight / 2;
        if (!offscreen_) FitToDesktop(width, height);
    }
    aspect_ = static_cast<float>(width) / static_cast<float>(height);
    window_ = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | (offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
    if (!window_) Fail("cannot open a " + std::to_string(width) + "x" + std::to_string(height) + " window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        Fail("cannot make an OpenGL 3.3 core context");
    }
    // The frame pacing sets the rate; waiting for vertical sync as well would halve it
    // whenever a frame ends just after a refresh.
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

SDL_Rect Window::picture() const { return Fit(aspect_, width(), height()); }

bool Window::ProcessEvents(Input& input) {
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    const SDL_Rect shown = picture();
    const SdlEventFeed feed({std::max(pointsWide, 1), std::max(pointsHigh, 1)},
                            {std::max(width(), 1), std::max(height(), 1)},
                            {static_cast<float>(shown.x), static_cast<float>(shown.y)});
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || IsClosingKey(event)) open = false;
        if (event.type == SDL_WINDOWEVENT) {
            const Uint8 what = event.window.event;
            if (what == SDL_WINDOWEVENT_CLOSE) open = false;
            if ((what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST) &&
                onFocusChanged)
                onFocusChanged(what == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        feed.Feed(event, input);
    }
    return open;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace platform
