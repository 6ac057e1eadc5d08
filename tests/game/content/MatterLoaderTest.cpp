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
    platform::SceneTestContext ctx;
};

TEST_F(MatterLoading, TheShippedGameDataHoldsPlayableTables) {
    std::string error;
    const std::unique_ptr<Matter> matter = MatterLoader::Load(AssetFile(), error);
    ASSERT_TRUE(matter) << error;
    EXPECT_EQ(matter->allBox, 6);
    ASSERT_GE(matter->allMonster.size(), 8u);
    std::set<MonsterKind> kinds;
    std::set<int> lives;
    for (const MonsterConfig& row : matter->allMonster) {
        kinds.insert(row.kind);
        lives.insert(row.lifeNum);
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
    const std::string text = *platform::FileAccess::ReadText(AssetFile()).text;
    const json data = json::parse(text);
    struct Case {
        json patch;
        const char* field;
    };
    const Case cases[] = {
        {{{"op", "remove"}, {"path", "/allMonster/2/lifeNum"}}, "\"allMonster[2].lifeNum\" is missing"},
        {{{"op", "replace"}, {"path", "/allMonster/0/lifeNum"}, {"value", 0}}, "\"allMonster[0].lifeNum\""},
        {{{"op", "replace"}, {"path", "/allMonster/1/kind"}, {"value", "Boss"}}, "\"allMonster[1].kind\""},
        {{{"op", "replace"}, {"path", "/allMonster/1/color"}, {"value", {1, 0, 0}}},
         "\"allMonster[1].color\""},
        {{{"op", "replace"}, {"path", "/sounds/BtnAudio"}, {"value", "bang"}},
         "\"sounds.BtnAudio\" names no sound"},
        {{{"op", "replace"}, {"path", "/templates/box"}, {"value", "crate"}},
         "\"templates.box\" names no template"},
        {{{"op", "replace"}, {"path", "/allLevel/1/LevelId"}, {"value", "moon"}},
         "\"allLevel[1].LevelId\" names no map"},
        {{{"op", "replace"}, {"path", "/allMap/0/parts/1/spawns/0/monsterID"}, {"value", "ghost"}},
         "\"allMap[0].parts[1].spawns[0].monsterID\" names no monster"},
        {{{"op", "replace"}, {"path", "/allLevel"}, {"value", json::array()}}, "\"allLevel\" is empty"},
        {{{"op", "replace"}, {"path", "/allBox"}, {"value", "six"}}, "\"allBox\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MatterLoader::Parse(data.patch(json::array({c.patch})).dump(), "gamedata.json", error))
            << c.field;
        EXPECT_NE(error.find("gamedata.json: field " + std::string(c.field)), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(MatterLoader::Parse(text.substr(0, text.size() / 2), "gamedata.json", error));
    EXPECT_NE(error.find("gamedata.json: not valid JSON"), std::string::npos) << error;
    EXPECT_FALSE(MatterLoader::Load("/nonexistent/gamedata.json", error));
    EXPECT_NE(error.find("/nonexistent/gamedata.json"), std::string::npos) << error;
}

TEST_F(MatterLoading, BaseSlotCountIsSixWhenTheFileSetsNone) {
    json data = json::parse(*platform::FileAccess::ReadText(AssetFile()).text);
    data.erase("allBox");
    std::string error;
    const std::unique_ptr<Matter> matter = MatterLoader::Parse(data.dump(), "gamedata.json", error);
    ASSERT_TRUE(matter) << error;
    EXPECT_EQ(matter->allBox, 6);
}

}  // namespace
}  // namespace game
