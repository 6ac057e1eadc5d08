/*
 * Presses the buttons of the settings popup and compares the user data in memory, the stored
 * record, the switch nodes and the recorded sounds. OpenSettings brings each test to the open
 * popup with the one-shot and SDK logs emptied. The level buttons write the record at once, while
 * the sound switch changes memory only until a later save. Clicks are judged by the setting in
 * force before the switch, so the switch tests tap twice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/screens/MainPageUI.h"
#include "game/screens/SettingUI.h"
#include "platform/audio/AudioSource.h"
#include "tests/game/screens/ScreensSceneTest.h"

namespace game::testing_support {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The settings popup over the main page, pressed through its buttons.
class SettingUITest : public ScreensSceneTest {
protected:
    void OpenSettings(int levelIndex = 0) {
        UserData record;
        record.levelIndex = levelIndex;
        StoreRecord(record);
        StartQuietly();
        ctx.StepSeconds(0.5);  // the main page has popped in
        Tap(Part(screens().mainPageUI, "Settings"));
        ctx.StepSeconds(0.5);
        // Besides proving that the tap reached the button, this read empties the audio log for the
        // test that follows.
        ASSERT_THAT(TakeOneShots(), ElementsAre("click"));
        TakeSdkCalls();
        ASSERT_TRUE(screens().settingUI->gameObject().activeSelf());
        ASSERT_TRUE(screens().mainPageUI->gameObject().activeSelf());  // under the popup
    }
    // The cast is unchecked and relies on the scene holding a SettingUI in this place.
    static SettingUI& settings() { return static_cast<SettingUI&>(*screens().settingUI); }
    static std::string Caption() { return static_cast<MainPageUI&>(*screens().mainPageUI).levelLab->text; }
    /// Which of the four switch nodes show: sound on, sound off, vibration on, vibration off.
    static std::vector<bool> SwitchNodes() {
        return {Shown(settings().audioOnNode), Shown(settings().audioOffNode), Shown(settings().shakeOnNode),
                Shown(settings().shakeOffNode)};
    }
    /// The music source's plays and stops since the last time.
    std::vector<std::string> MusicChanges() {
        std::vector<std::string> changes;
        for (const auto& entry : audio->entries()) {
            // The log mixes all sources; entries are matched by the name of the game object that
            // carries the music source.
            if (entry.source != manager().BGM->gameObject().name()) continue;
            // Any entry kind other than Stop is reported as a play. Nothing is cleared here, so
            // entries stay until TakeOneShots or Clear.
            changes.push_back(
                entry.kind == platform::RecordingAudioBackend::Kind::Stop ? "stop" : "play " + entry.clip);
        }
        return changes;
    }
};

TEST_F(SettingUITest, PreviousLevelAtTheFirstStaysThereButSavesAndReturnsToTheMainPage) {
    OpenSettings();
    // The index stays 0, so only this Ref, turning false, can show that the map was nevertheless
    // replaced.
    const platform::Ref<Map> oldMap = manager().nowMap;
    set().userData->interstitialCount = 5;  // shows whether the record was written
    Tap(Part(screens().settingUI, "LastLevel"));
    EXPECT_EQ(set().userData->levelIndex, 0);
    const UserData stored = StoredRecord();
    EXPECT_EQ(stored.levelIndex, 0);
    EXPECT_EQ(stored.interstitialCount, 5);
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    EXPECT_FALSE(screens().settingUI->gameObject().activeSelf());
    EXPECT_TRUE(screens().mainPageUI->gameObject().activeSelf());
    EXPECT_EQ(Caption(), "Level 1");
    EXPECT_FALSE(oldMap);
    EXPECT_TRUE(manager().nowMap);
}

TEST_F(SettingUITest, NextLevelHasNoUpperBoundAndTheMapTableRepeats) {
    OpenSettings(9);
    // The caption counts from one: index 9 reads "Level 10".
    EXPECT_EQ(Caption(), "Level 10");
    Tap(Part(screens().settingUI, "NextLevel"));
    EXPECT_EQ(StoredRecord().levelIndex, 10);
    EXPECT_EQ(Caption(), "Level 11");
    // The index grows without limit while the table row wraps round: were there 10 rows, index 10
    // would use row 0.
    const std::size_t row = 10 % set().matter->allLevel.size();
    EXPECT_EQ(manager().nowMap->gameObject().name(), "Map_" + set().matter->allLevel[row].LevelId);
    EXPECT_THAT(ItemOrder(), ElementsAre(0, 1, 2, 3, 4, 5));  // the bar was rebuilt in edit mode
    EXPECT_TRUE(Shown(Item(0).boxIconNode));
}

TEST_F(SettingUITest, SwitchingSoundOffClicksAndVibratesThenStopsTheMusic) {
    OpenSettings();
    EXPECT_THAT(SwitchNodes(), ElementsAre(true, false, true, false));
    audio->Clear();
    Tap(Part(screens().settingUI, "SoundSwitch"));
    EXPECT_FALSE(set().userData->setData.soundOn);
    EXPECT_THAT(SwitchNodes(), ElementsAre(false, true, true, false));
    // The music has to be read before TakeOneShots, which clears the whole audio log, music
    // entries included.
    EXPECT_THAT(MusicChanges(), ElementsAre("stop"));
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    EXPECT_THAT(CallsOf("shake"), ElementsAre("shake(40L)"));
    EXPECT_TRUE(StoredRecord().setData.soundOn);  // in memory until the next save

    // Forgets the first tap's shake, so that the check after the second tap sees that tap alone.
    TakeSdkCalls();
    Tap(Part(screens().settingUI, "SoundSwitch"));
    EXPECT_TRUE(set().userData->setData.soundOn);
    EXPECT_THAT(MusicChanges(), ElementsAre("play music"));
    EXPECT_THAT(TakeOneShots(), IsEmpty());  // the click came while sound was still off
    EXPECT_THAT(CallsOf("shake"), IsEmpty());
}

TEST_F(SettingUITest, TheVibrationSwitchsClickFollowsTheOldSetting) {
    OpenSettings();
    Tap(Part(screens().settingUI, "VibrationSwitch"));
    EXPECT_FALSE(set().userData->setData.vibrationOn);
    EXPECT_THAT(SwitchNodes(), ElementsAre(true, false, false, true));
    // The click was handled while vibration was still on, so switching off shakes once more;
    // switching on again does not.
    EXPECT_THAT(CallsOf("shake"), ElementsAre("shake(40L)"));
    TakeSdkCalls();
    Tap(Part(screens().settingUI, "VibrationSwitch"));
    EXPECT_TRUE(set().userData->setData.vibrationOn);
    EXPECT_THAT(CallsOf("shake"), IsEmpty());
    // Both taps are listed because nothing emptied the log between them; the clip does not depend
    // on the vibration setting.
    EXPECT_THAT(TakeOneShots(), ElementsAre("click", "click"));
}

TEST_F(SettingUITest, ThePrivacyButtonOpensThePublishersPopup) {
    OpenSettings();
    Tap(Part(screens().settingUI, "Privacy"));
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    EXPECT_THAT(CallsOf("showPrivacyPolicy"), ElementsAre("showPrivacyPolicy()"));
}

}  // namespace
}  // namespace game::testing_support
