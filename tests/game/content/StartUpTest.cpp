#include <gtest/gtest.h>

#include "game/content/MatterLoader.h"
#include "game/screens/GameUI.h"
#include "platform/core/Time.h"
#include "platform/log/CaptureSink.h"
#include "tests/game/content/GameSceneTest.h"

namespace game::testing_support {
namespace {

using platform::testing_support::TemporaryFolder;
using StartUp = GameSceneTest;

bool GameIsOnTheMainPage() {
    GameManager& gm = *GameSet::instance().gameManager;
    return ScreenSet::Of(gm).mainPageUI->gameObject().activeSelf() && gm.nowMap &&
           !gm.nowMap->allEnemyMonster.empty();
}

TEST_F(StartUp, FreshInstallSavesDefaultRecordWithBaseSlotsAndShowsTheMainPage) {
    StartGame();
    ASSERT_TRUE(set().configError.empty()) << set().configError;
    const UserData stored = StoredRecord();
    ASSERT_EQ(stored.boxSlots.size(), 6u);
    for (const UserMonsterConfig& slot : stored.boxSlots) {
        EXPECT_EQ(slot.boxMonsterId, "");
        EXPECT_FALSE(slot.isExtraSlot);
    }
    EXPECT_TRUE(stored.setData.soundOn);
    EXPECT_EQ(stored.levelIndex, 0);
    EXPECT_TRUE(GameIsOnTheMainPage());
    EXPECT_FALSE(screens().gameOverUI->gameObject().activeSelf());
    EXPECT_FALSE(screens().gameUI->gameObject().activeSelf());
    EXPECT_EQ(CallsOf("init").size(), 1u);
    EXPECT_EQ(platform::Time::targetFrameRate(), 60);
}

TEST_F(StartUp, StoredSlotsAreFittedToTheBaseAndExtraCounts) {
    struct Case {
        int extra;
        std::size_t stored;
        std::size_t expected;
    };
    const Case cases[] = {{2, 3, 8}, {0, 9, 9}, {1, 7, 7}};
    for (const Case& c : cases) {
        UserData record;
        record.extraSlotCount = c.extra;
        record.levelIndex = 1;
        record.useMainMonsterList = false;
        record.boxSlots.assign(c.stored, UserMonsterConfig{"", true});
        record.boxSlots[0].boxMonsterId = "slime";
        StoreRecord(record);
        GameSet::Reset();
        ctx.engine().scenes().LoadScene(GameScene::kName);
        Deliver();
        const UserData stored = StoredRecord();
        ASSERT_EQ(stored.boxSlots.size(), c.expected) << "extra " << c.extra << ", stored " << c.stored;
        for (std::size_t i = 0; i < stored.boxSlots.size(); ++i)
            EXPECT_EQ(stored.boxSlots[i].isExtraSlot, i >= 6) << i;
        EXPECT_EQ(stored.boxSlots[0].boxMonsterId, "slime");
        EXPECT_EQ(stored.levelIndex, 1);
        // Set again after the save: it reaches the store with the next one.
        EXPECT_FALSE(stored.useMainMonsterList);
        EXPECT_TRUE(set().userData->useMainMonsterList);
    }
}

TEST_F(StartUp, ASecondConfigurationDoesNothing) {
    StartGame();
    std::filesystem::remove(RecordFile());
    standin.ClearCalls();
    const Matter* matter = set().matter.get();
    set().SetGameConfig();
    ctx.engine().scenes().LoadScene(GameScene::kName);  // a second game manager configures too
    Deliver();
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
    EXPECT_EQ(set().matter.get(), matter);
    EXPECT_TRUE(CallsOf("init").empty());
    EXPECT_TRUE(GameIsOnTheMainPage());
}

TEST_F(StartUp, ADamagedRecordIsKeptAsideAndTheGameStartsWithANewOne) {
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"type\": \"UserData\", \"value\": "},
        {"another type", R"({"type": "Settings", "value": {}})"},
        {"a partial record", R"({"type": "UserData", "value": {"levelIndex": 3}})"},
    };
    for (const auto& [what, bytes] : cases) {
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        TemporaryFolder::WriteBytes(RecordFile(), bytes);
        GameSet::Reset();
        platform::CaptureSink log;
        ctx.engine().scenes().LoadScene(GameScene::kName);
        Deliver();

        EXPECT_TRUE(set().configError.empty()) << what;
        EXPECT_TRUE(GameIsOnTheMainPage()) << what;
        EXPECT_EQ(StoredRecord().boxSlots.size(), 6u) << what;
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            if (entry.path().filename().string().find("damaged") != std::string::npos)
                kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u) << what;
        EXPECT_EQ(TemporaryFolder::ReadBytes(kept[0]), bytes) << what;
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "kept aside"), 1) << what;
    }
}

TEST_F(StartUp, UnusableGameDataStopsTheStartNamingTheFieldAndWritesNothing) {
    set().matterLoader = [](const std::filesystem::path&) {
        return MatterLoader::Parse(R"({"sounds": {}})", "gamedata.json");
    };
    StartGame();
    EXPECT_NE(set().configError.find("gamedata.json"), std::string::npos) << set().configError;
    EXPECT_NE(set().configError.find("\"sounds.CloseBtnAudio\""), std::string::npos) << set().configError;
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
    EXPECT_TRUE(CallsOf("init").empty());
    EXPECT_FALSE(manager().nowMap);
}

}  // namespace
}  // namespace game::testing_support
