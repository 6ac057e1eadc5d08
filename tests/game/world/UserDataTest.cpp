/*
 * Checks the saved player record from three sides: the values it has when created, its trip
 * through ToJson and FromJson, and the error FromJson returns for input it cannot accept. The
 * refusal cases share one valid record and differ from it by a single JSON Patch operation, so an
 * error can be traced to that one change. For each the test compares the error's kind, field path,
 * source name and message.
 */
#include <gtest/gtest.h>

#include "game/world/UserData.h"

namespace game {
namespace {

using nlohmann::json;
using Kind = platform::Error::Kind;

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
    // Two unlike slots, one with an empty id, so that a mix-up of order or flags shows in the
    // indexed checks below.
    record.boxSlots = {{"slime", false}, {"", true}};
    record.useMainMonsterList = false;

    const json stored = record.ToJson();
    EXPECT_EQ(stored["setData"]["soundOn"], false);
    EXPECT_EQ(stored["boxSlots"][0]["boxMonsterId"], "slime");
    EXPECT_EQ(stored["boxSlots"][1]["isExtraSlot"], true);
    EXPECT_EQ(stored["useMainMonsterList"], false);

    const platform::Result<UserData> back = UserData::FromJson(stored, "PlayerData.json");
    // Stops here on failure, because the next line dereferences the result.
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(back->ToJson(), stored);
}

TEST(UserData, APartialOrMistypedRecordIsRefusedNamingTheField) {
    struct Case {
        const char* change;
        // One patch operation. The nested pairs become a JSON object, since each inner list has
        // two elements and begins with a string.
        json patch;
        const char* field;
        Kind kind;
    };
    // A number too large for the field counts as WrongType, while one that fits but is negative
    // counts as OutOfRange: 5000000000 is past 2147483647, -1 is not.
    const std::vector<Case> cases = {
        {"level index as text",
         {{"op", "replace"}, {"path", "/levelIndex"}, {"value", "3"}},
         "levelIndex",
         Kind::WrongType},
        {"level index beyond 32 bits",
         {{"op", "replace"}, {"path", "/levelIndex"}, {"value", 5000000000LL}},
         "levelIndex",
         Kind::WrongType},
        {"level index below 0",
         {{"op", "replace"}, {"path", "/levelIndex"}, {"value", -1}},
         "levelIndex",
         Kind::OutOfRange},
        {"extra slots below 0",
         {{"op", "replace"}, {"path", "/extraSlotCount"}, {"value", -2}},
         "extraSlotCount",
         Kind::OutOfRange},
        {"no switches", {{"op", "remove"}, {"path", "/setData"}}, "setData", Kind::Missing},
        {"sound switch missing",
         {{"op", "remove"}, {"path", "/setData/soundOn"}},
         "setData.soundOn",
         Kind::Missing},
        {"slots not a list",
         {{"op", "replace"}, {"path", "/boxSlots"}, {"value", 4}},
         "boxSlots",
         Kind::WrongType},
        {"slot not an object",
         {{"op", "replace"}, {"path", "/boxSlots/0"}, {"value", "puff"}},
         "boxSlots[0]",
         Kind::WrongType},
        {"slot id a number",
         {{"op", "replace"}, {"path", "/boxSlots/1/boxMonsterId"}, {"value", 2}},
         "boxSlots[1].boxMonsterId",
         Kind::WrongType},
    };
    UserData record;
    // Two slots are needed: the patches address /boxSlots/0 and /boxSlots/1, and a replace on a
    // missing element throws.
    record.boxSlots = {{"", false}, {"puff", false}};
    for (const Case& c : cases) {
        // patch() returns a changed copy, so no case inherits the damage of an earlier one.
        const json damaged = record.ToJson().patch(json::array({c.patch}));
        const platform::Result<UserData> back = UserData::FromJson(damaged, "saves/PlayerData.json");
        ASSERT_FALSE(back) << c.change;
        const platform::Error& error = back.error();
        EXPECT_EQ(error.kind, c.kind) << c.change;
        // Patch paths use slashes, but the error uses dots and brackets: /boxSlots/1/boxMonsterId
        // is reported as boxSlots[1].boxMonsterId.
        EXPECT_EQ(error.field, c.field) << c.change;
        EXPECT_EQ(error.source, "saves/PlayerData.json") << c.change;
        EXPECT_NE(
            error.message.find("saved record saves/PlayerData.json: field \"" + std::string(c.field) + "\""),
            std::string::npos)
            << c.change << ": " << error.message;
    }
    const platform::Result<UserData> notARecord = UserData::FromJson(json::array(), "saves/PlayerData.json");
    ASSERT_FALSE(notARecord);
    EXPECT_EQ(notARecord.error().kind, Kind::WrongType);
}

}  // namespace
}  // namespace game
