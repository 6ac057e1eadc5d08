/*
 * Checks the table lookups for monsters, maps and slot locks against small hand-made tables. The
 * tables belong to the fixture's own object, while the record that picks the monster table and
 * gives the current level comes from the global hub. The fixture therefore resets the hub before
 * and after each test.
 */
#include <gtest/gtest.h>

#include "game/world/GameSet.h"
#include "game/world/Matter.h"

namespace game {
namespace {

class MatterLookups : public ::testing::Test {
protected:
    MatterLookups() {
        GameSet::Reset();
        // The ID "slime" appears twice, with 10 and 30, to show that the first row wins; the 99 in
        // the other table shows which table was read.
        matter.allMonster = {Row("slime", 10), Row("puff", 20), Row("slime", 30)};
        matter.allIPOffMonster = {Row("slime", 99)};
        matter.allMap = {{"meadow", nullptr}, {"grove", nullptr}};
        // Rows are slot index, then opening level. Slot 3 is listed twice, with levels 2 and 9.
        matter.allBoxUnLockConfig = {{3, 2}, {4, 4}, {3, 9}};
    }
    ~MatterLookups() override { GameSet::Reset(); }

    static MonsterConfig Row(const char* id, int life) {
        MonsterConfig row;
        row.ID = id;
        row.lifeNum = life;
        return row;
    }
    static UserData& record() { return *GameSet::instance().userData; }

    Matter matter;
};

TEST_F(MatterLookups, MonsterRowIsTheFirstExactMatchOfTheTableTheRecordChooses) {
    ASSERT_TRUE(matter.GetMonsterData("slime"));
    EXPECT_EQ(matter.GetMonsterData("slime")->lifeNum, 10);
    EXPECT_EQ(matter.GetMonsterData("puff")->lifeNum, 20);
    EXPECT_FALSE(matter.GetMonsterData("Slime"));
    EXPECT_FALSE(matter.GetMonsterData(""));
    // The switch replaces the table and does not merge the two: "puff" is in the main table alone,
    // so it is no longer found.
    record().useMainMonsterList = false;
    EXPECT_EQ(matter.GetMonsterData("slime")->lifeNum, 99);
    EXPECT_FALSE(matter.GetMonsterData("puff"));
}

TEST_F(MatterLookups, MapRowByExactId) {
    EXPECT_EQ(matter.GetMapData("grove"), &matter.allMap[1]);
    EXPECT_FALSE(matter.GetMapData("Grove"));
}

TEST_F(MatterLookups, SlotLockUsesTheFirstRowOfItsIndexAndOpensAtItsLevel) {
    struct Case {
        int levelIndex, slot;
        bool locked;
    };
    const Case cases[] = {
        {0, 0, false},                                // no row: never locked
        {0, 3, true},  {1, 3, true},  {2, 3, false},  // the first row of slot 3 (level 2) wins over level 9
        {3, 4, true},  {4, 4, false},
    };
    for (const Case& c : cases) {
        // The slot opens when the level reaches the row's number: slot 4 is locked at level 3 and
        // open at 4.
        record().levelIndex = c.levelIndex;
        EXPECT_EQ(matter.CheckIsLock(c.slot), c.locked) << "level " << c.levelIndex << " slot " << c.slot;
    }
    matter.allBoxUnLockConfig.clear();
    EXPECT_FALSE(matter.CheckIsLock(3));
}

}  // namespace
}  // namespace game
