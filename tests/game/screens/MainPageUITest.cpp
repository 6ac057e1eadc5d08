/*
 * Checks the main page as the game scene shows it at start: captions, box bar and start button.
 * Whatever the page reads while starting, the stored record or the language, is set before
 * StartQuietly; the tests then step frames and read the page, or tap Start and follow the change
 * to the level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "game/screens/GameUI.h"
#include "game/screens/LangIma.h"
#include "game/screens/MainPageUI.h"
#include "tests/game/screens/ScreensSceneTest.h"

namespace game::testing_support {
namespace {

using ::testing::ElementsAre;

// The main page in the game scene: its caption, its box bar and its start button.
class MainPageUITest : public ScreensSceneTest {
protected:
    static MainPageUI& page() { return static_cast<MainPageUI&>(*screens().mainPageUI); }
};

TEST_F(MainPageUITest, ShowsTheLevelNumberAndTheBoxBarInEditMode) {
    UserData record;
    record.levelIndex = 4;
    record.boxSlots.assign(6, UserMonsterConfig{});
    record.boxSlots[2].boxMonsterId = "puff";
    StoreRecord(record);
    StartQuietly();
    ctx.Step();
    // The caption counts from 1, so the stored index 4 reads as "Level 5".
    EXPECT_EQ(page().levelLab->text, "Level 5");
    EXPECT_TRUE(Shown(Item(2).removeNode));
    // Slot 0 is empty and has nothing to remove, so edit mode leaves its button hidden.
    EXPECT_FALSE(Shown(Item(0).removeNode));
}

TEST_F(MainPageUITest, TheStartButtonClicksAndStartsTheLevel) {
    StartQuietly();
    ctx.StepSeconds(0.5);
    Tap(Part(screens().mainPageUI, "Start"));
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    // CallsOf picks the calls by name, so other SDK calls made during the start do not disturb the
    // check. With no record stored by the test, play begins at index 0, reported as "1".
    EXPECT_THAT(CallsOf("levelStart"), ElementsAre("levelStart(\"1\")"));
    EXPECT_TRUE(set().isGameRunning);
    EXPECT_FALSE(page().gameObject().activeSelf());
    EXPECT_TRUE(screens().gameUI->gameObject().activeSelf());
    EXPECT_FALSE(Item(0).ClickBtn->onClick.empty());  // play mode: slot 0 can be taken
}

TEST_F(MainPageUITest, TheStartButtonShowsTheWordOfTheLanguage) {
    set().localization.SetCurrentLanguage(platform::Language::English);
    StartQuietly();
    ctx.Step();  // the picture is chosen on the first frame the page is shown
    const platform::Transform& word = Part(screens().mainPageUI, "Word");
    const LangIma& lang = *word.gameObject().GetComponent<LangIma>();
    EXPECT_EQ(word.gameObject().GetComponent<platform::Image>()->sprite, lang.ENIma);
    // Were both pictures the same, the check above would pass whichever language was chosen.
    EXPECT_NE(lang.ENIma, lang.CNIma);
}

TEST_F(MainPageUITest, TheCaptionsOfTheScreensComeFromTheTermsOfTheLanguage) {
    struct Case {
        platform::Language language;
        const char* level;
        const char* firstLock;
    };
    // The game is started again for each language, so the captions are written anew from that
    // language's terms.
    for (const Case& c : {Case{platform::Language::Chinese, "第1关", "第3关"},
                          Case{platform::Language::English, "Level 1", "Level 3"}}) {
        SCOPED_TRACE(platform::LanguageCode(c.language));
        set().localization.SetCurrentLanguage(c.language);
        StartQuietly();
        ctx.Step();
        EXPECT_EQ(page().levelLab->text, c.level);
        EXPECT_EQ(Item(3).lockTipsLab->text, c.firstLock);
        // The letter check makes sense for Chinese alone: "第1关" passes, as digits and the bytes of
        // Chinese characters are not letters in the default C locale, while a leftover "Level 1"
        // fails. The cast to unsigned char is needed because those bytes can be negative as char,
        // which std::isalpha does not accept.
        if (c.language != platform::Language::Chinese) continue;
        // Every caption of every screen, shown or not, is written in Chinese.
        for (const platform::Text* text :
             screens().gameObject().GetComponentsInChildren<platform::Text>(/*includeInactive=*/true))
            EXPECT_TRUE(std::none_of(text->text.begin(), text->text.end(),
                                     [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
                << text->gameObject().name() << ": " << text->text;
    }
}

}  // namespace
}  // namespace game::testing_support
