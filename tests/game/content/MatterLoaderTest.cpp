/*
 * Loads the game data and checks both outcomes: the installed file gives tables a game can be
 * played with, and a damaged one gives an error with its kind, source and field. Load reads a file
 * from disk, while Parse takes the text and the name that errors report as their source. Each
 * damaged copy differs from the real data by one JSON patch, so the patched field is the one that
 * must be named.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "game/content/MatterLoader.h"
#include "game/world/GameTexts.h"
#include "game/world/Map.h"
#include "game/world/Monster.h"
#include "platform/core/SceneTestContext.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/FileAccess.h"

namespace game {
namespace {

using nlohmann::json;

std::filesystem::path AssetFile() {
    return platform::DataFolders::ApplicationDataFolder() / texts::matterPath;
}

class MatterLoading : public ::testing::Test {
protected:
    // The loader builds templates that are game objects with components. As a fixture member, the
    // context exists before a test loads them and outlives the tables the test holds in its
    // locals.
    platform::SceneTestContext ctx;
};

TEST_F(MatterLoading, TheShippedGameDataHoldsPlayableTables) {
    const platform::Result<std::unique_ptr<Matter>> loaded = MatterLoader::Load(AssetFile());
    // Stops the test here on failure, because the next line reads the value, which a failed result
    // does not have.
    ASSERT_TRUE(loaded) << loaded.error().message;
    const std::unique_ptr<Matter>& matter = *loaded;
    EXPECT_EQ(matter->allBox, 6);
    ASSERT_GE(matter->allMonster.size(), 8u);
    // Sets keep distinct values only, so the checks after the loop ask for variety: two kinds and
    // at least four different life values, however many rows repeat them.
    std::set<MonsterKind> kinds;
    std::set<int> lives;
    for (const MonsterConfig& row : matter->allMonster) {
        kinds.insert(row.kind);
        lives.insert(row.lifeNum);
        // ASSERT and not EXPECT, since the template is dereferenced two lines down.
        ASSERT_TRUE(row.monster) << row.ID;
        ASSERT_TRUE(row.headIma) << row.ID;
        EXPECT_TRUE(row.monster->gameObject().CompareTag(texts::monsterTag)) << row.ID;
    }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_GE(lives.size(), 4u);
    ASSERT_GE(matter->allMap.size(), 4u);
    for (const MapConfig& row : matter->allMap) {
        ASSERT_TRUE(row.map) << row.ID;
        EXPECT_GE(row.map->allLevelPart.size(), 2u) << row.ID;
        EXPECT_LE(row.map->allLevelPart.size(), 3u) << row.ID;
        for (const AllLevelPartConfig& part : row.map->allLevelPart) {
            EXPECT_TRUE(part.playerPos) << row.ID;
            // A part without spawns does not advance by itself, so the player would be held there.
            EXPECT_FALSE(part.all.empty()) << row.ID;
        }
    }
    // The first two levels offer only capturable enemies.
    for (std::size_t level = 0; level < 2; ++level)
        for (const AllLevelPartConfig& part :
             matter->GetMapData(matter->allLevel[level].LevelId)->map->allLevelPart)
            for (const LevelPartConfig& spawn : part.all)
                EXPECT_EQ(matter->GetMonsterData(spawn.monsterID)->kind, MonsterKind::Pocket)
                    << spawn.monsterID;
    EXPECT_FALSE(matter->allBoxUnLockConfig.empty());
    EXPECT_TRUE(matter->toastUI && matter->lifeBarUI && matter->box && matter->HitEff &&
                matter->BornMonsterEff);
    EXPECT_FALSE(matter->FightAudio.empty());
}

TEST_F(MatterLoading, AFileThatCannotBeUsedIsRefusedNamingTheFileAndTheField) {
    const std::string text = *platform::FileAccess::ReadText(AssetFile());
    const json data = json::parse(text);
    using Kind = platform::Error::Kind;
    // One operation on the data and the error it must lead to. The patch addresses the field as a
    // JSON pointer, the error in dotted form: /allMonster/2/lifeNum is reported as
    // allMonster[2].lifeNum.
    struct Case {
        json patch;
        // The text that must follow "field " in the message, quotes included; it runs past the
        // field name where the wording matters too.
        const char* mentions;
        const char* field;
        Kind kind;
    };
    // Missing stands for an absent field. WrongType covers another JSON type, such as "six" for a
    // number, and a template without the needed component. OutOfRange covers a value of the right
    // type that is not accepted, such as a life of 0 or a name that matches nothing. In nlohmann's
    // brace lists, pairs that begin with a string form an object, while {1, 0, 0} stays an array.
    const Case cases[] = {
        {{{"op", "remove"}, {"path", "/allMonster/2/lifeNum"}},
         "\"allMonster[2].lifeNum\" is missing",
         "allMonster[2].lifeNum",
         Kind::Missing},
        {{{"op", "replace"}, {"path", "/allMonster/0/lifeNum"}, {"value", 0}},
         "\"allMonster[0].lifeNum\"",
         "allMonster[0].lifeNum",
         Kind::OutOfRange},
        {{{"op", "replace"}, {"path", "/allMonster/1/kind"}, {"value", "Boss"}},
         "\"allMonster[1].kind\"",
         "allMonster[1].kind",
         Kind::OutOfRange},
        {{{"op", "replace"}, {"path", "/allMonster/1/color"}, {"value", {1, 0, 0}}},
         "\"allMonster[1].color\"",
         "allMonster[1].color",
         Kind::WrongType},
        {{{"op", "replace"}, {"path", "/sounds/BtnAudio"}, {"value", "bang"}},
         "\"sounds.BtnAudio\" names no sound",
         "sounds.BtnAudio",
         Kind::OutOfRange},
        {{{"op", "replace"}, {"path", "/templates/box"}, {"value", "crate"}},
         "\"templates.box\" names no template",
         "templates.box",
         Kind::OutOfRange},
        {{{"op", "replace"}, {"path", "/templates/box"}, {"value", "toast"}},
         "\"templates.box\" names a template without a Box",
         "templates.box",
         Kind::WrongType},
        {{{"op", "replace"}, {"path", "/allLevel/1/LevelId"}, {"value", "moon"}},
         "\"allLevel[1].LevelId\" names no map",
         "allLevel[1].LevelId",
         Kind::OutOfRange},
        {{{"op", "replace"}, {"path", "/allMap/0/parts/1/spawns/0/monsterID"}, {"value", "ghost"}},
         "\"allMap[0].parts[1].spawns[0].monsterID\" names no monster",
         "allMap[0].parts[1].spawns[0].monsterID",
         Kind::OutOfRange},
        {{{"op", "replace"}, {"path", "/allMap/0/parts/0"}, {"value", 3}},
         "\"allMap[0].parts[0]\" is not an object",
         "allMap[0].parts[0]",
         Kind::WrongType},
        {{{"op", "replace"}, {"path", "/allLevel"}, {"value", json::array()}},
         "\"allLevel\" has 0 entries",
         "allLevel",
         Kind::OutOfRange},
        {{{"op", "replace"}, {"path", "/allBox"}, {"value", "six"}}, "\"allBox\"", "allBox", Kind::WrongType},
    };
    for (const Case& c : cases) {
        // patch() takes an array of operations and returns a changed copy, so data stays whole and
        // the cases do not add up.
        const auto loaded = MatterLoader::Parse(data.patch(json::array({c.patch})).dump(), "gamedata.json");
        ASSERT_FALSE(loaded) << c.field;
        const platform::Error& error = loaded.error();
        EXPECT_EQ(error.kind, c.kind) << error.message;
        EXPECT_EQ(error.source, "gamedata.json");
        EXPECT_EQ(error.field, c.field);
        // Matching from the file name on fixes the order in the message: first the source, then
        // the field, then what is wrong with it.
        EXPECT_NE(error.message.find("gamedata.json: field " + std::string(c.mentions)), std::string::npos)
            << error.message;
    }
    // Half of the text leaves the outer object unclosed, so the parser fails before any field can
    // be looked at.
    const auto cut = MatterLoader::Parse(text.substr(0, text.size() / 2), "gamedata.json");
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error().kind, Kind::Malformed);
    EXPECT_NE(cut.error().message.find("gamedata.json: not valid JSON"), std::string::npos)
        << cut.error().message;
    // A number beyond double's range stops the parser too, and is answered the same way.
    const auto beyond = MatterLoader::Parse(R"({"allBox": 1e400})", "gamedata.json");
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error().kind, Kind::Malformed);
    EXPECT_NE(beyond.error().message.find("gamedata.json: not valid JSON"), std::string::npos)
        << beyond.error().message;
    const auto missing = MatterLoader::Load("/nonexistent/gamedata.json");
    ASSERT_FALSE(missing);
    // The same kind as for a missing field; here the message carries the whole path instead of a
    // field name.
    EXPECT_EQ(missing.error().kind, Kind::Missing);
    EXPECT_NE(missing.error().message.find("/nonexistent/gamedata.json"), std::string::npos)
        << missing.error().message;
}

TEST_F(MatterLoading, BaseSlotCountIsSixWhenTheFileSetsNone) {
    json data = json::parse(*platform::FileAccess::ReadText(AssetFile()));
    // Unlike lifeNum, whose absence is an error, allBox may be left out.
    data.erase("allBox");
    const platform::Result<std::unique_ptr<Matter>> matter =
        MatterLoader::Parse(data.dump(), "gamedata.json");
    ASSERT_TRUE(matter) << matter.error().message;
    EXPECT_EQ((*matter)->allBox, 6);
}

}  // namespace
}  // namespace game
