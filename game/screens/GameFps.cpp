/*
 * Counts frames in Update and draws the latest rate in OnGUI as black text near the right screen
 * edge.
 */
#include "game/screens/GameFps.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/GUI.h"

namespace game {

namespace {
constexpr int kFontSize = 40;
constexpr float kRightInset = 60.f;
constexpr float kLabelSize = 200.f;
}  // namespace

void GameFps::Update() {
    frameCount += 1.f;
    if (platform::Time::realtimeSinceStartup() > nextUpdateTime) {
        // The fraction is dropped: 30 frames in 0.5 s show 60. A catch-up refresh after a stall
        // may have counted one frame and shows 2.
        fps = static_cast<std::int32_t>(frameCount / updateInterval);
        frameCount = 0.f;
        nextUpdateTime += updateInterval;
    }
}

void GameFps::OnGUI() {
    const platform::Color color = platform::GUI::color();
    const int fontSize = platform::GUI::labelFontSize();
    platform::GUI::SetColor(platform::Color::Black());
    platform::GUI::SetLabelFontSize(kFontSize);
    const float x = static_cast<float>(platform::Screen::width()) - kRightInset;
    platform::GUI::Label(platform::Rect(x, 0.f, kLabelSize, kLabelSize), std::to_string(fps));
    // Colour and font size are shared GUI state, so both are put back for later drawing.
    platform::GUI::SetLabelFontSize(fontSize);
    platform::GUI::SetColor(color);
}

}  // namespace game
