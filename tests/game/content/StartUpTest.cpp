/*
 * Starts the game with different files on disk and checks what becomes of them. A damaged record
 * or preference file is moved aside with one logged error and defaults take its place, while game
 * data that cannot be used stops the start, fills configError and writes nothing. The usual order
 * is to write the files, load the scene, call Deliver and then read the state and the stored
 * record. Tests that start several times call GameSet::Reset before each load, because a set that
 * is already configured ignores a second configuration.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/content/MapBuilder.h"
#include "game/content/MapLayout.h"
#include "game/content/MatterLoader.h"
#include "game/screens/GameUI.h"
#include "platform/core/Time.h"
#include "platform/log/CaptureSink.h"
#include "platform/storage/FileAccess.h"
#include "platform/storage/PreferenceStore.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"
#include "tests/game/content/GameSceneTest.h"

namespace game::testing_support {
namespace {

using platform::testing_support::TemporaryFolder;
using StartUp = GameSceneTest;

// The map has to hold enemies as well as exist. nowMap is tested before it is used, as it is empty
// after a start that was stopped.
bool GameIsOnTheMainPage() {
    GameManager& gm = *GameSet::instance().gameManager;
    return ScreenSet::Of(gm).mainPageUI->gameObject().activeSelf() && gm.nowMap &&
           !gm.nowMap->allEnemyMonster.empty();
}

TEST_F(StartUp, FreshInstallSavesDefaultRecordWithBaseSlotsAndShowsTheMainPage) {
    StartGame();
    ASSERT_TRUE(set().configError.empty()) << set().configError;
    // Read back from the store, which can differ from the record in memory, so this shows what was
    // really saved.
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

TEST_F(StartUp, TheLevelsNavigationMeshBakesAheadFromTheGroundItsMapBakes) {
    UserData record;
    // Not the default level 0, so the bake has to follow the stored record, which is why the
    // record is written before the start.
    record.levelIndex = 1;
    StoreRecord(record);
    StartGame();
    ASSERT_TRUE(set().configError.empty()) << set().configError;
    // The bake that started with the configuration is the one the map takes only when the
    // template's geometry is the copy's, to the bit.
    const Map::NavigationGeometry ahead = set().CurrentMap().navigationGeometry();
    // Two empty geometries would compare equal, so both lists must hold something for the
    // comparison below to mean anything.
    EXPECT_FALSE(ahead.walkable.empty());
    EXPECT_FALSE(ahead.obstacles.empty());
    EXPECT_EQ(ahead, map().navigationGeometry());
    EXPECT_EQ(map().gameObject().name(), set().CurrentMap().gameObject().name());
}

TEST_F(StartUp, StoredSlotsAreFittedToTheBaseAndExtraCounts) {
    // The expected count is the larger of the stored slots and six plus the extra ones: 6 + 2 = 8
    // beats 3, 9 beats 6 + 0, and 7 equals 6 + 1. Surplus slots are kept, not cut.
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
        // Every slot is stored as extra, even the first six, so the check below shows that the
        // flag is set anew from the position.
        record.boxSlots.assign(c.stored, UserMonsterConfig{"", true});
        record.boxSlots[0].boxMonsterId = "slime";
        StoreRecord(record);
        // Each case needs an unconfigured set, or the load would leave the previous case's data in
        // place.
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
    // With the record gone and the recorded calls cleared, any trace of a second configuration
    // would show up as a new file or a new init call.
    std::filesystem::remove(RecordFile());
    standin.ClearCalls();
    const Matter* matter = set().matter.get();
    set().SetGameConfig();
    ctx.engine().scenes().LoadScene(GameScene::kName);  // a second game manager configures too
    Deliver();
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
    // Comparing addresses shows that the tables were not loaded again.
    EXPECT_EQ(set().matter.get(), matter);
    EXPECT_TRUE(CallsOf("init").empty());
    // The second manager still builds its map and shows the page from the data that is already
    // there.
    EXPECT_TRUE(GameIsOnTheMainPage());
}

TEST_F(StartUp, ADamagedRecordIsKeptAsideAndTheGameStartsWithANewOne) {
    // Three depths of damage: text that ends too early, sound JSON that holds another type, and
    // the right type with most of its fields absent.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"type\": \"UserData\", \"value\": "},
        {"another type", R"({"type": "Settings", "value": {}})"},
        {"a partial record", R"({"type": "UserData", "value": {"levelIndex": 3}})"},
    };
    for (const auto& [what, bytes] : cases) {
        // Emptied for each case, so that the one kept copy counted below belongs to this case.
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        TemporaryFolder::WriteBytes(RecordFile(), bytes);
        GameSet::Reset();
        // Created before the load, so that it sees the error this start logs.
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
        // ASSERT, because kept[0] is read next.
        ASSERT_EQ(kept.size(), 1u) << what;
        // The copy must be byte for byte what was found, not a rewritten form of it.
        EXPECT_EQ(TemporaryFolder::ReadBytes(kept[0]), bytes) << what;
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "kept aside"), 1) << what;
    }
}

TEST_F(StartUp, UnusableGameDataStopsTheStartNamingTheFieldAndWritesNothing) {
    set().matterLoader = [](const std::filesystem::path&) {
        // The sounds table is present but empty, so the error has to name an entry inside it and
        // not the table.
        return MatterLoader::Parse(R"({"sounds": {}})", "gamedata.json");
    };
    StartGame();
    EXPECT_NE(set().configError.find("gamedata.json"), std::string::npos) << set().configError;
    EXPECT_NE(set().configError.find("\"sounds.CloseBtnAudio\""), std::string::npos) << set().configError;
    // The data is refused before the record is saved, the init call is made or a map is built.
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
    EXPECT_TRUE(CallsOf("init").empty());
    EXPECT_FALSE(manager().nowMap);
}

/// The files of kept-aside copies in `folder`.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& folder) {
    // Looks at the folder itself and not below it, so callers pass the folder that held the
    // damaged file. The iteration order is unspecified, so callers check that there is one entry
    // before they read the first.
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("damaged") != std::string::npos)
            kept.push_back(entry.path());
    return kept;
}

/// A stored record whose field `name` holds `value` (raw JSON text).
std::string RecordWith(const std::string& name, const std::string& value) {
    // Starts from a complete default record, so that the one field is all that can be refused. The
    // value goes in as text because a json number cannot hold something like 1e400: a null marks
    // the place, and "levelIndex":null becomes "levelIndex":1e400.
    nlohmann::json record = UserData().ToJson();
    record[name] = nullptr;
    std::string text = nlohmann::json{{"type", UserData::kTypeName}, {"value", record}}.dump();
    // dump() without an indent puts no space after the colon; the search below depends on that.
    const std::string hole = "\"" + name + "\":null";
    return text.replace(text.find(hole), hole.size(), "\"" + name + "\":" + value);
}

// Takes long long so that one past INT_MAX can be written without overflowing an int.
std::string Number(long long n) { return std::to_string(n); }

/// What a damaged record, preference file or game-data file leads to at start-up.
TEST_F(StartUp, DamagedFilesAreKeptAsideOrRefusedNamingTheFileAndTheField) {
    // Decides both where the bytes go and what is expected: the record and the preferences are
    // kept aside and their reader goes on with defaults, while the game data is refused.
    enum class File { Record, Preferences, GameData };
    struct Case {
        File file;
        std::string bytes;       // the record and the preferences: the whole file; game data: replaced text
        std::string field;       // empty where the parser stops before any field
        std::string after = {};  // game data: the text is replaced after the first of these
    };
    std::string manySlots = "[";
    // Runs up to and including the limit, which makes one slot too many. The comma after the last
    // one is then overwritten with the closing bracket.
    for (int i = 0; i <= UserData::kMaxBoxSlots; ++i)
        manySlots += "{\"boxMonsterId\":\"\",\"isExtraSlot\":false},";
    manySlots.back() = ']';
    const std::string countOver = Number(zrg::ZRGSDKManager::kMaxCount + 1LL);
    // Several values sit one above a limit, where a check that is off by one would show. 1e400 is
    // too large for a double; 1e39 fits a double but not a float, which ends near 3.4e38.
    const std::vector<Case> cases = {
        {File::Record, "1e400", ""},
        {File::Record, R"({"type": "UserData", "value": {"levelIndex": 1e400}})", "levelIndex"},
        {File::Record, RecordWith("levelIndex", Number(INT_MAX)), "levelIndex"},
        {File::Record, RecordWith("levelIndex", Number(UserData::kMaxLevelIndex + 1)), "levelIndex"},
        {File::Record, RecordWith("extraSlotCount", "1e400"), "extraSlotCount"},
        {File::Record, RecordWith("extraSlotCount", "1000000"), "extraSlotCount"},
        {File::Record, RecordWith("extraSlotCount", Number(UserData::kMaxExtraSlotCount + 1)),
         "extraSlotCount"},
        {File::Record, RecordWith("interstitialCount", Number(INT_MAX + 1LL)), "interstitialCount"},
        {File::Record, RecordWith("interstitialCount", Number(UserData::kMaxInterstitialCount + 1)),
         "interstitialCount"},
        {File::Record, RecordWith("boxSlots", manySlots), "boxSlots"},
        {File::Preferences, R"({"ZRGLoginCnt": "three"})", "ZRGLoginCnt"},
        {File::Preferences, R"({"ZRGPassCnt": )" + Number(INT_MAX) + "}", "ZRGPassCnt"},
        {File::Preferences, R"({"ZRGLoginCnt": )" + countOver + "}", "ZRGLoginCnt"},
        {File::Preferences, R"({"ZRGReviewIsShown": 2})", "ZRGReviewIsShown"},
        {File::Preferences, R"({"ZRGPassCnt": 1e400})", "ZRGPassCnt"},
        {File::GameData, R"("atkCD": 1e400)", "allMonster[0].atkCD"},
        {File::GameData, R"("allBox": )" + Number(INT_MAX), "allBox"},
        {File::GameData, R"("allBox": 1000000)", "allBox"},
        {File::GameData, R"("allBox": )" + Number(Matter::kMaxAllBox + 1), "allBox"},
        {File::GameData, R"("power": )" + Number(INT_MAX), "allMonster[0].power"},
        {File::GameData, R"("power": )" + Number(MonsterConfig::kMaxPower + 1), "allMonster[0].power"},
        {File::GameData, R"("lifeNum": )" + Number(MonsterConfig::kMaxLifeNum + 1), "allMonster[0].lifeNum"},
        {File::GameData, R"("atkCD": 1e39)", "allMonster[0].atkCD"},
        {File::GameData, R"("spawns": [])", "allMap[0].parts[0].spawns"},
        {File::GameData, R"("size": [1e6, 1e6])", "allMap[0].ground.size", "\"ground\""},
        {File::GameData, R"("size": [1e39, 40])", "allMap[0].ground.size", "\"ground\""},
        {File::GameData, R"("playerYaw": 1e39)", "allMap[0].parts[0].playerYaw"},
        {File::GameData, R"("player": [0, 5000])", "allMap[0].parts[0].player"},
        {File::GameData, R"("pos": [5000, 14])", "allMap[0].parts[0].spawns[0].pos"},
    };
    const std::string asset =
        *platform::FileAccess::ReadText(platform::DataFolders::ApplicationDataFolder() / texts::matterPath);
    const std::filesystem::path preferences = folder() / "prefs" / "preferences.json";
    for (const Case& c : cases) {
        // Names the case in every failure below; cut to 80 characters because the slot list is
        // very long.
        SCOPED_TRACE(c.bytes.substr(0, 80));
        std::filesystem::remove_all(folder());
        // Also brings back the folder that holds the record, since the preferences lie beneath it.
        std::filesystem::create_directories(preferences.parent_path());
        platform::CaptureSink log;
        if (c.file == File::Preferences) {
            TemporaryFolder::WriteBytes(preferences, c.bytes);
            {
                // The store is opened on its own, without loading the scene. The inner block
                // closes it before the files are looked at.
                const platform::PreferenceStore store(preferences,
                                                      {std::begin(zrg::ZRGSDKManager::kCounterEntries),
                                                       std::end(zrg::ZRGSDKManager::kCounterEntries)});
                // Getting the fallback of -1 shows that no count was taken over from the damaged
                // file.
                EXPECT_EQ(store.GetInt(zrg::ZRGSDKManager::kLoginCountKey, -1), -1);
            }
            // The file was moved and not copied, so nothing is left under the old name.
            EXPECT_FALSE(std::filesystem::exists(preferences));
            const std::vector<std::filesystem::path> kept = KeptAside(preferences.parent_path());
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(TemporaryFolder::ReadBytes(kept[0]), c.bytes);
            ASSERT_EQ(log.Count(platform::LogLevel::Error, "kept aside"), 1);
            const std::string message = log.Messages(platform::LogLevel::Error)[0];
            EXPECT_NE(message.find(preferences.string()), std::string::npos) << message;
            if (!c.field.empty()) {
                EXPECT_NE(message.find("field \"" + c.field + "\""), std::string::npos) << message;
            }
            continue;
        }
        GameSet::Reset();
        if (c.file == File::Record) {
            TemporaryFolder::WriteBytes(RecordFile(), c.bytes);
        } else {
            // The first field of that name in the file, which is in the first row of its table.
            const std::string name = c.bytes.substr(0, c.bytes.find(':') + 1);
            // Starting the search at c.after picks the right one of several fields with the same
            // name: "size" is looked for from "ground" on.
            const std::size_t at = asset.find(name, asset.find(c.after));
            ASSERT_NE(at, std::string::npos) << name;
            std::size_t end = at + name.size();
            int depth = 0;
            // Finds the end of the old value: the first comma or line end outside square brackets.
            // In "pos": [0, 14], the comma after 0 lies at depth 1 and is passed, and the one
            // after the bracket ends the value. Only square brackets are counted, so this suits
            // numbers and arrays, not objects.
            while (depth > 0 || (asset[end] != ',' && asset[end] != '\n')) {
                if (asset[end] == '[') ++depth;
                if (asset[end] == ']') --depth;
                ++end;
            }
            const std::string text = asset.substr(0, at) + c.bytes + asset.substr(end);
            set().matterLoader = [text](const std::filesystem::path& file) {
                // The lambda holds its own copy of the text, because the local one is gone when
                // the scene load calls the loader. Passing on the real path lets the error name
                // the file the game asked for.
                return MatterLoader::Parse(text, file.string());
            };
        }
        ctx.engine().scenes().LoadScene(GameScene::kName);
        Deliver();

        if (c.file == File::GameData) {
            const std::string& why = set().configError;
            EXPECT_NE(why.find(texts::matterPath), std::string::npos) << why;
            if (!c.field.empty()) {
                // The space before the word keeps this from matching the end of a longer word.
                EXPECT_NE(why.find(" field \"" + c.field + "\""), std::string::npos) << why;
            }
            // A refused start must not create a record, and this folder was emptied at the top of
            // the loop.
            EXPECT_FALSE(std::filesystem::exists(RecordFile()));
            EXPECT_FALSE(manager().nowMap);
            continue;
        }
        EXPECT_TRUE(set().configError.empty()) << set().configError;
        EXPECT_TRUE(GameIsOnTheMainPage());
        // A whole new record with the six base slots has taken the place of the damaged one.
        EXPECT_EQ(StoredRecord().boxSlots.size(), 6u);
        const std::vector<std::filesystem::path> kept = KeptAside(folder());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(TemporaryFolder::ReadBytes(kept[0]), c.bytes);
        ASSERT_EQ(log.Count(platform::LogLevel::Error, "kept aside"), 1);
        const std::string message = log.Messages(platform::LogLevel::Error)[0];
        // The message names the path the file was found under, whatever the copy is called.
        EXPECT_NE(message.find(RecordFile().string()), std::string::npos) << message;
        if (!c.field.empty()) {
            EXPECT_NE(message.find("field \"" + c.field + "\""), std::string::npos) << message;
        }
    }
}

TEST_F(StartUp, AMapWhoseNavigationCannotBeBakedStopsTheLevelNamingTheMap) {
    StartGame();
    ASSERT_TRUE(GameIsOnTheMainPage());
    // A ground past what the game data allows, as a map made some other way could have.
    MapLayout layout;
    layout.ID = "vast";
    layout.groundSize = platform::Vector2(1e6f);
    // One ordinary part with one monster, so that the size of the ground is the only unusual thing
    // about this map.
    layout.parts.push_back({platform::Vector2(0.f), 0.f, {{"slime", platform::Vector2(0.f, 10.f), 180.f}}});
    set().matter->templates.push_back(MapBuilder::Build(layout));
    set().matter->allMap[0].map = set().matter->templates.back()->GetComponent<Map>();
    platform::CaptureSink log;
    // A map was standing since the start. The failed change must leave none at all, and not the
    // old one.
    manager().SetMapState();
    EXPECT_FALSE(manager().nowMap);
    // The message counts levels from one, so level index 0 is reported as level 1.
    EXPECT_NE(set().configError.find("level 1 cannot start: map Map_vast"), std::string::npos)
        << set().configError;
    EXPECT_NE(set().configError.find("cells"), std::string::npos) << set().configError;
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "Map_vast"), 1);
    // With no map, starting a game must leave the running flag off.
    manager().StartGame();
    EXPECT_FALSE(set().isGameRunning);
}

}  // namespace
}  // namespace game::testing_support
