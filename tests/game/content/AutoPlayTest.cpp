#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/content/AutoPlayer.h"
#include "game/content/PlayLog.h"
#include "platform/core/GameObject.h"
#include "platform/log/CaptureSink.h"
#include "tests/game/content/GameSceneTest.h"

namespace game::testing_support {
namespace {

// The bot plays the real game scene through pointer events, from the main page on, with the
// play log noting the events.
class AutoPlayTest : public GameSceneTest {
protected:
    /// The lines of the bot and of the play log so far.
    std::vector<std::string> BotLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries())
            if (entry.context == "autoplay" || entry.context == "game") lines.push_back(entry.message);
        return lines;
    }
    /// The index of the first bot line holding `text`, or -1.
    int FirstLine(const std::string& text) const {
        const std::vector<std::string> lines = BotLines();
        const auto found = std::ranges::find_if(
            lines, [&](const std::string& l) { return l.find(text) != std::string::npos; });
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }

    platform::CaptureSink log;
};

TEST_F(AutoPlayTest, TheBotWinsTheFirstLevelByCapturingThenThrowing) {
    StartGame();
    ASSERT_TRUE(set().configError.empty()) << set().configError;
    platform::GameObject::Create("AutoPlayer").AddComponent<AutoPlayer>();
    const PlayLog& playLog = platform::GameObject::Create("PlayLog").AddComponent<PlayLog>();

    constexpr int kMaxSeconds = 120;  // the level takes about 25 s, the win screen included
    for (int second = 0; second < kMaxSeconds && set().userData->levelIndex == 0; ++second) {
        standin.AwaitAnswers();
        ctx.StepSeconds(1.0);
    }
    std::string played;
    for (const std::string& line : BotLines()) played += line + "\n";
    ASSERT_EQ(set().userData->levelIndex, 1) << played;
    EXPECT_EQ(StoredRecord().levelIndex, 1);

    const int started = FirstLine("level 1 started"), captured = FirstLine("captured "),
              thrown = FirstLine("threw "), released = FirstLine(" released at "),
              won = FirstLine("won level 1");
    EXPECT_GE(started, 0) << played;
    EXPECT_GT(captured, started) << played;
    EXPECT_GT(thrown, captured) << played;
    EXPECT_GT(released, thrown) << played;
    EXPECT_GT(won, released) << played;
    EXPECT_EQ(FirstLine("lost"), -1) << played;
    EXPECT_EQ(playLog.levelsWon(), 1);
    EXPECT_EQ(playLog.levelsLost(), 0);
}

}  // namespace
}  // namespace game::testing_support
