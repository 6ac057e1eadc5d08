#pragma once

#include <functional>
#include <string>

#include <SDL.h>

namespace platform {

class Input;

/// The program's SDL window with an OpenGL 3.3 core context, current on the calling thread
/// for the window's life. Without a display (no DISPLAY or WAYLAND_DISPLAY), or when asked,
/// it is made by SDL's offscreen driver: nothing shows, but drawing and reading back work the
/// same. The first window of a process picks the driver for all that follow. A window on the
/// display can be resized; its picture keeps the shape the window opened with, centred between
/// bars (letterboxed), and the pointer is measured in the picture.
class Window {
public:
    /// The portrait screen the game is designed for; a window on the display opens at the
    /// largest size of its shape that fits the desktop. [Units: px]
    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;

    struct Settings {
        std::string title = "Game";
        /// Size of the drawable area; 0 x 0 picks the design shape fitted to the desktop (half
        /// the design size offscreen). [Units: px]
        int width = 0, height = 0;
        /// Offscreen even with a display.
        bool offscreen = false;
    };

    /// Throws std::runtime_error (with SDL's reason) when SDL, the window or the GL context
    /// cannot be made, or when an offscreen window is asked for in a process that already
    /// uses the display.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// A display server is named in the environment.
    static bool HasDisplay();

    bool offscreen() const { return offscreen_; }
    /// The video driver in use ("x11", "wayland", "offscreen", ...).
    static std::string VideoDriver();
    /// Size of the drawable area. [Units: px]
    int width() const;
    int height() const;
    /// Where the picture goes in the drawable area: the largest rectangle of the shape the
    /// window opened with, centred, in pixels from the bottom-left.
    SDL_Rect picture() const;

    /// Called with true when the window gains the keyboard focus and false when it loses it.
    std::function<void(bool focused)> onFocusChanged;

    /// Hands the pending events to `input` and the focus callback; false once the window was
    /// asked to close, or Esc or Q was pressed in it.
    bool ProcessEvents(Input& input);
    /// Shows the drawn frame.
    void Present();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool offscreen_ = false;
    /// Width over height of the picture. [Units: none]
    float aspect_ = 1.f;
};

}  // namespace platform
