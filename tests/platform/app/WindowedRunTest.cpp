#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/app/DesktopApp.h"
#include "platform/app/SdlAudioBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

/// Plays the window's user: loses the focus in the second frame and closes the window in the
/// fourth, noting what each frame saw.
class WindowUser final : public Behaviour {
public:
    std::vector<float> frameTimes;
    int width = 0, height = 0;

    void Update() override {
        frameTimes.push_back(Time::unscaledDeltaTime());
        width = Screen::width();
        height = Screen::height();
        SDL_Event event{};
        if (frameTimes.size() == 2) {
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&event);
        } else if (frameTimes.size() == 4) {
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
    }
};

TEST(WindowedRunTest, StepsPacedFramesUntilTheWindowClosesAndReportsFocus) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SceneTestContext ctx;
    auto& user = GameObject::Create("User").AddComponent<WindowUser>();
    Time::SetTargetFrameRate(20);
    std::vector<bool> focus;

    EXPECT_TRUE(
        DesktopApp::RunWindowed(ctx.engine(), "test", {}, [&](bool focused) { focus.push_back(focused); }));
    unsetenv("SDL_AUDIODRIVER");

    ASSERT_EQ(user.frameTimes.size(), 4u);
    // The first frame's time is the start-up's; the other three are paced at 1/20 s. One frame
    // may look short when the one before woke late from its sleep (the schedule does not drift),
    // so their sum is what shows the pacing.
    EXPECT_GE(user.frameTimes[1] + user.frameTimes[2] + user.frameTimes[3], 0.12f);
    EXPECT_EQ(focus, std::vector<bool>{false});
    if (!DesktopApp::HasDisplay()) {
        EXPECT_EQ(user.width, DesktopApp::kHeadlessWidth);
        EXPECT_EQ(user.height, DesktopApp::kHeadlessHeight);
    }
    EXPECT_NE(dynamic_cast<SdlAudioBackend*>(ctx.engine().System<AudioSystem>().backend()), nullptr);
}

/// Presses a key in the second frame.
class KeyPresser final : public Behaviour {
public:
    SDL_Keycode key = SDLK_UNKNOWN;
    int frames = 0;

    void Update() override {
        if (++frames != 2) return;
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
};

class WindowedRunKeysTest : public testing::TestWithParam<SDL_Keycode> {};

TEST_P(WindowedRunKeysTest, AClosingKeyEndsTheRun) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SceneTestContext ctx;
    auto& presser = GameObject::Create("Presser").AddComponent<KeyPresser>();
    presser.key = GetParam();
    Time::SetTargetFrameRate(0);

    EXPECT_TRUE(DesktopApp::RunWindowed(ctx.engine(), "test", {}));
    EXPECT_EQ(presser.frames, 2);
}

INSTANTIATE_TEST_SUITE_P(EscapeAndQ, WindowedRunKeysTest, testing::Values(SDLK_ESCAPE, SDLK_q));

TEST(WindowedRunTest, RunsTheFramesAskedForWithTheirScreenshots) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SceneTestContext ctx;
    Time::SetTargetFrameRate(0);
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "windowed_shots";
    std::filesystem::remove_all(folder);
    std::vector<int> frames;

    EXPECT_TRUE(DesktopApp::RunWindowed(ctx.engine(), "test",
                                        {4, 2, folder, [&frames](int frame) { frames.push_back(frame); }}));

    EXPECT_EQ(frames.size(), 4u);
    EXPECT_TRUE(std::filesystem::exists(DesktopApp::ScreenshotPath(folder, 2)));
    EXPECT_TRUE(std::filesystem::exists(DesktopApp::ScreenshotPath(folder, 4)));
}

}  // namespace
}  // namespace platform
