#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Engine;

/// Runs an engine on the desktop: in a window, headless offscreen with screenshots, or
/// headless with nothing drawn. The programs' main() parse their own arguments and call one of
/// these; the engine's scene is built beforehand. Every run also ends at the frame in which a
/// stop signal arrives (StopSignal), once the signals are caught.
class DesktopApp {
public:
    /// Size of the headless frame: the design screen halved. [Units: px]
    static constexpr int kHeadlessWidth = 540;
    static constexpr int kHeadlessHeight = 960;

    /// What a drawn run does besides stepping.
    struct Run {
        /// Frames to run; none runs a window until it closes. [Limit: given headless]
        std::optional<int> frames;
        /// When > 0, every frame whose number (Time::frameCount) is a multiple of it is written
        /// to `folder`/frame_NNNNN.png (the folder is made).
        int screenshotEvery = 0;
        std::filesystem::path folder;
        /// Called after each frame is drawn, with its number, while its picture can still be
        /// read (Screenshot::Save).
        std::function<void(int frame)> afterFrame;
    };

    /// A display server is named in the environment, so a window can show.
    static bool HasDisplay();

    /// Opens a window (offscreen without a display) sized to the desktop, sets the screen
    /// resolution from its picture (again when it is resized), plays the engine's sound on the
    /// audio device (unless the engine's audio already has a backend) and steps the engine
    /// with real frame times, paced at Time::targetFrameRate() (as fast as it can when that is
    /// not positive), until the window closes or `run` has had its frames. `onFocusChanged`
    /// hears the window's focus changes. False, with the reason logged and nothing run, when
    /// no window can be opened; throws std::runtime_error when it cannot go on after that (no
    /// GL context, a screenshot that cannot be written).
    static bool RunWindowed(Engine& engine, const std::string& title, const Run& run,
                            const std::function<void(bool focused)>& onFocusChanged = {});

    /// Runs `run.frames` frames of HeadlessDriver::kFrameTime each, drawn offscreen at
    /// kHeadlessWidth x kHeadlessHeight; asserts that `run.frames` is given. Throws std::runtime_error when
    /// the GL context cannot be made or a screenshot cannot be written.
    static void RunHeadless(Engine& engine, const Run& run);

    /// Runs `frames` frames of HeadlessDriver::kFrameTime each with nothing drawn, at
    /// kHeadlessWidth x kHeadlessHeight; `afterFrame` (if set) hears each frame's number.
    static void RunUndrawn(Engine& engine, int frames, const std::function<void(int frame)>& afterFrame = {});

    /// The file a headless run writes for frame `frame`.
    static std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, int frame);
};

}  // namespace platform
