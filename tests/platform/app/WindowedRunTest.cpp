#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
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

    DesktopApp::RunWindowed(ctx.engine(), "test", [&](bool focused) { focus.push_back(focused); });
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

}  // namespace
}  // namespace platform
