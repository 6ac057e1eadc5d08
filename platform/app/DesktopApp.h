#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class Engine;

/// Runs an engine on the desktop: in a window until it closes, or headless offscreen for a
/// number of frames with screenshots. The programs' main() parse their own arguments and call
/// one of these; the engine's scene is built beforehand.
class DesktopApp {
public:
    /// Size of the headless frame: the design screen halved. [Units: px]
    static constexpr int kHeadlessWidth = 540;
    static constexpr int kHeadlessHeight = 960;

    /// A display server is named in the environment, so a window can show.
    static bool HasDisplay();

    /// Opens a window (offscreen without a display) sized to the desktop, sets the screen
    /// resolution from it, plays the engine's sound on the audio device (unless the engine's
    /// audio already has a backend) and steps the engine with real frame times, paced at
    /// Time::targetFrameRate() (as fast as it can when that is not positive),
    /// until the window closes. `onFocusChanged` hears the window's focus changes.
    /// Throws std::runtime_error when the window or its GL context cannot be made.
    static void RunWindowed(Engine& engine, const std::string& title,
                            const std::function<void(bool focused)>& onFocusChanged = {});

    /// Runs `frames` frames of HeadlessDriver::kFrameTime each, drawn offscreen at
    /// kHeadlessWidth x kHeadlessHeight. When `screenshotEvery` > 0, every frame whose number
    /// (Time::frameCount) is a multiple of it is written to `folder`/frame_NNNNN.png (the
    /// folder is made). `afterFrame` (if set) is called after each frame is drawn, with its
    /// number, while its picture can still be read (Screenshot::Save).
    /// Throws std::runtime_error when the GL context cannot be made or a screenshot cannot be
    /// written.
    static void RunHeadless(Engine& engine, int frames, int screenshotEvery,
                            const std::filesystem::path& folder,
                            const std::function<void(int frame)>& afterFrame = {});

    /// The file a headless run writes for frame `frame`.
    static std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, int frame);
};

}  // namespace platform
