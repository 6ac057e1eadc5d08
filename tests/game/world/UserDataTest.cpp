#include <gtest/gtest.h>

#include "game/world/UserData.h"

namespace game {
namespace {

using nlohmann::json;

TEST(UserData, ARecordFromNothingHasTheValuesAtCreation) {
    const UserData record;
    EXPECT_TRUE(record.setData.soundOn);
    EXPECT_TRUE(record.setData.vibrationOn);
    EXPECT_EQ(record.levelIndex, 0);
    EXPECT_EQ(record.interstitialCount, 0);
    EXPECT_FALSE(record.spareFlag1);
    EXPECT_TRUE(record.spareFlag2);
    EXPECT_EQ(record.extraSlotCount, 0);
    EXPECT_TRUE(record.boxSlots.empty());
    EXPECT_TRUE(record.useMainMonsterList);
}

TEST(UserData, StoredFormHasEveryFieldByNameAndReadsBackEqual) {
    UserData record;
    record.setData = {false, true};
    record.levelIndex = 7;
    record.interstitialCount = 3;
    record.spareFlag1 = true;
    record.spareFlag2 = false;
    record.extraSlotCount = 1;
    record.boxSlots = {{"slime", false}, {"", true}};
    record.useMainMonsterList = false;

    const json stored = record.ToJson();
    EXPECT_EQ(stored["setData"]["soundOn"], false);
    EXPECT_EQ(stored["boxSlots"][0]["boxMonsterId"], "slime");
    EXPECT_EQ(stored["boxSlots"][1]["isExtraSlot"], true);
    EXPECT_EQ(stored["useMainMonsterList"], false);

    std::string error;
    const std::optional<UserData> back = UserData::FromJson(stored, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->ToJson(), stored);
}

TEST(UserData, APartialOrMistypedRecordIsRefusedNamingTheField) {
    struct Case {
        const char* change;
        json patch;
        const char* field;
    };
    const std::vector<Case> cases = {
        {"level index as text", {{"op", "replace"}, {"path", "/levelIndex"}, {"value", "3"}}, "levelIndex"},
        {"level index beyond 32 bits",
         {{"op", "replace"}, {"path", "/levelIndex"}, {"value", 5000000000LL}},
         "levelIndex"},
        {"level index below 0", {{"op", "replace"}, {"path", "/levelIndex"}, {"value", -1}}, "levelIndex"},
        {"extra slots below 0",
         {{"op", "replace"}, {"path", "/extraSlotCount"}, {"value", -2}},
         "extraSlotCount"},
        {"no switches", {{"op", "remove"}, {"path", "/setData"}}, "setData"},
        {"sound switch missing", {{"op", "remove"}, {"path", "/setData/soundOn"}}, "setData.soundOn"},
        {"slots not a list", {{"op", "replace"}, {"path", "/boxSlots"}, {"value", 4}}, "boxSlots"},
        {"slot id a number",
         {{"op", "replace"}, {"path", "/boxSlots/1/boxMonsterId"}, {"value", 2}},
         "boxSlots[1].boxMonsterId"},
    };
    UserData record;
    record.boxSlots = {{"", false}, {"puff", false}};
    for (const Case& c : cases) {
        const json damaged = record.ToJson().patch(json::array({c.patch}));
        std::string error;
        EXPECT_FALSE(UserData::FromJson(damaged, error)) << c.change;
        EXPECT_NE(error.find(std::string("\"") + c.field + "\""), std::string::npos)
            << c.change << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(UserData::FromJson(json::array(), error));
}

}  // namespace
}  // namespace game
