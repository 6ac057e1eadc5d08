/*
 * Covers the global hub: choosing the language from a localized term, resetting between runs, MD5
 * text and the shuffled copy. The hub is a single shared instance, so the language test resets it
 * around its cases, and a new engine is expected to do the same. Shuffling draws from the running
 * engine's random generator, which makes it repeatable for a given seed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneTestContext.h"

namespace game {
namespace {

TEST(GameSet, LanguageFollowsTheLanguageTermAndFallsBackToChinese) {
    struct Case {
        const char* terms;
        Lan expected;
    };
    const Case cases[] = {
        {R"({"Lang": {"zh": "CN", "en": "EN"}})", Lan::EN},  // current language English
        {R"({"Lang": {"zh": "CN", "en": "XX"}})", Lan::CN},  // an unknown code
        {R"({"Lang": {"zh": "CN"}})", Lan::CN},              // no text in the current language
        {R"({})", Lan::CN},                                  // no such term
    };
    for (const Case& c : cases) {
        // A fresh hub for each case, so that terms loaded by the case before cannot answer this
        // one.
        GameSet::Reset();
        platform::Result<platform::Localization> load = platform::Localization::Parse(c.terms, "terms");
        ASSERT_TRUE(load) << load.error().message;
        GameSet::instance().localization = std::move(load).value();
        GameSet::instance().localization.SetCurrentLanguage(platform::Language::English);
        EXPECT_EQ(GameSet::instance().GetLan(), c.expected) << c.terms;
    }
    GameSet::Reset();
}

// What one engine's run left behind is gone when the next engine starts.
TEST(GameSet, ANewEngineStartsWithAFreshHub) {
    // Set before the engine exists, so the flag can only become false through the engine's
    // construction.
    GameSet::instance().isGameRunning = true;
    const platform::Engine engine;
    EXPECT_FALSE(GameSet::instance().isGameRunning);
}

TEST(GameSet, Md5TextIsLowerCaseHexOfTheBytes) {
    EXPECT_EQ(GameSet::GetMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GameSet::GetMD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(GameSet, ShuffledCopyKeepsTheItemsPutsTheFirstLastAndLeavesTheInputAlone) {
    const std::vector<int> input = {1, 2, 3, 4, 5, 6, 7};
    for (int run = 0; run < 20; ++run) {
        std::vector<int> shuffled = GameSet::RandomSortList(input);
        ASSERT_EQ(shuffled.size(), input.size());
        // The input's first item ends up last in each shuffle; the rest is random, hence the
        // repeated runs.
        EXPECT_EQ(shuffled.back(), 1);
        // The input is ascending, so sorting the copy must give it back exactly if no item was
        // lost or doubled.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, input);
    }
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(GameSet::RandomSortList(std::vector<int>{}).empty());
}

TEST(GameSet, ShuffledCopyDrawsFromTheEnginesSeededGenerator) {
    const std::vector<int> input = {1, 2, 3, 4, 5, 6, 7};
    std::vector<std::vector<int>> shuffles;
    // Each pass seeds a new engine: the two runs with 5 must agree, and the run with 6 must
    // differ.
    for (const std::uint32_t seed : {5u, 5u, 6u}) {
        platform::SceneTestContext ctx;
        ctx.engine().random().InitState(seed);
        shuffles.push_back(GameSet::RandomSortList(input));
    }
    EXPECT_EQ(shuffles[0], shuffles[1]);
    EXPECT_NE(shuffles[0], shuffles[2]);
}

}  // namespace
}  // namespace game
