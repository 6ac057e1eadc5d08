/*
 * Plays a map part by part and checks how the game moves on from one to the next. Killing or
 * capturing a part's last living enemy raises partIndex at once, while the player's jump and the
 * next part's enemies take about two more seconds, so the time stepped between two checks matters.
 * Clearing the last part shows the win instead of a move. The fixture starts a level on the game's
 * own data, and PlayMap swaps in a small map where a test needs empty or single parts.
 */
#include <gtest/gtest.h>

#include "game/content/MapBuilder.h"
#include "game/screens/GameOverUI.h"
#include "game/world/Box.h"
#include "game/world/Player.h"
#include "game/world/aniState.h"
#include "platform/animation/Animator.h"
#include "tests/game/content/GameSceneTest.h"

namespace game::testing_support {
namespace {

class MapParts : public GameSceneTest {
protected:
    void SetUp() override {
        StartGame();
        // StartGame() above leaves the game on its main page; this call starts the level itself.
        manager().StartGame();
        ctx.Step();
    }
    static platform::Transform& player() { return manager().player->transform(); }
    /// Plays a map of these parts (each a list of monster kinds) from now on.
    static void PlayMap(const std::vector<std::vector<std::string>>& parts) {
        MapLayout layout;
        layout.ID = "test";
        layout.groundCenter = {0.f, 40.f};
        layout.groundSize = {30.f, 100.f};
        for (std::size_t p = 0; p < parts.size(); ++p) {
            // The parts lie 30 apart: three of them put the player at 0, 30 and 60 and the
            // monsters at 12, 42 and 72, all on a ground 100 long centred on 40. Monsters of one
            // part share one point.
            MapLayout::Part part{{0.f, 30.f * static_cast<float>(p)}, 0.f, {}};
            for (const std::string& id : parts[p])
                part.spawns.push_back({id, part.player + platform::Vector2(0.f, 12.f), 180.f});
            layout.parts.push_back(std::move(part));
        }
        Matter& matter = *set().matter;
        // The template goes in first, because the row added next points at the Map component found
        // on it. With a single row left in allLevel, any level index wraps round to this map.
        matter.templates.push_back(MapBuilder::Build(layout));
        matter.allMap.push_back({layout.ID, matter.templates.back()->GetComponent<Map>()});
        matter.allLevel = {{layout.ID}};
        manager().SetMapState();
    }
    static const platform::Transform& PlayerPlace(std::size_t part) {
        return *map().allLevelPart[part].playerPos;
    }
};

TEST_F(MapParts, LevelIndexEqualToTheLevelCountPlaysRowZeroAgain) {
    const std::size_t count = set().matter->allLevel.size();
    // With four levels, index 4 gives 4 % 4 = row 0, and index 1 stays row 1.
    for (const std::int32_t level : {static_cast<std::int32_t>(count), 1}) {
        set().userData->levelIndex = level;
        manager().SetMapState();
        const std::string& expected = set().matter->allLevel[static_cast<std::size_t>(level) % count].LevelId;
        EXPECT_EQ(map().gameObject().name(), "Map_" + expected);
        EXPECT_EQ(map().allEnemyMonster.size(), map().allLevelPart[0].all.size());
    }
}

TEST_F(MapParts, ClearingAPartJumpsThePlayerOnAndSpawnsTheNextPartsEnemies) {
    EXPECT_EQ(glm::distance(player().position(), PlayerPlace(0).position()), 0.f);
    // Held as a Ref because this monster's object is gone by the end of the test; the Ref then
    // reads as false where a plain reference would dangle.
    const platform::Ref<Monster> fighter =
        &Spawn("slime", 1, PlayerPlace(0).position() + platform::Vector3(0.f, 0.f, 3.f));
    Monster& fallen = Spawn("puff", 2, PlayerPlace(0).position() + platform::Vector3(2.f, 0.f, 3.f));
    // A hit as large as the life kills it before the part is cleared.
    fallen.HitMe(fallen.life);
    // Killed enemies stay in the list, so the sizes below add up over the parts: two enemies and
    // then three would give five.
    const std::size_t firstEnemies = map().allEnemyMonster.size();
    KillEnemies();
    EXPECT_EQ(map().partIndex, 1);

    ctx.StepSeconds(1.0);
    const platform::Vector3 middle = (PlayerPlace(0).position() + PlayerPlace(1).position()) * 0.5f;
    EXPECT_GT(player().position().y, middle.y + 5.f) << "halfway through the jump";
    EXPECT_EQ(map().allEnemyMonster.size(), firstEnemies) << "no new enemy during the move";

    // 1.0 s and 1.1 s together step just past the end of the move.
    ctx.StepSeconds(1.1);
    EXPECT_LT(glm::distance(player().position(), PlayerPlace(1).position()), 1e-3f);
    EXPECT_EQ(map().allEnemyMonster.size(), firstEnemies + map().allLevelPart[1].all.size());
    // The living monster went back into its box in the hand; the fallen one stays on the field.
    ctx.Step();
    EXPECT_FALSE(fighter);
    ASSERT_EQ(map().allPlayerMonster.size(), 1u);
    EXPECT_EQ(map().allPlayerMonster[0].get(), &fallen);
    ASSERT_TRUE(manager().player->usingBox);
    EXPECT_EQ(manager().player->usingBox->monsterID, "slime");
    // The slot number given to Spawn comes back with the box.
    EXPECT_EQ(manager().player->usingBox->index, 1);
}

TEST_F(MapParts, CapturingTheLastLivingEnemyAdvancesLikeAKill) {
    // A copy, so that the removal below cannot disturb it. The test needs exactly two enemies in
    // the first part: one is killed here and the other captured.
    std::vector<platform::Ref<Monster>> enemies = map().allEnemyMonster;
    enemies.back()->HitMe(enemies.back()->life);
    EXPECT_EQ(map().partIndex, 0);
    Monster& last = *enemies.front();
    last.Die(true);
    EXPECT_EQ(map().partIndex, 0) << "a hidden death leaves the check to the removal";
    map().RemoveEnemyMonster(last);
    EXPECT_EQ(map().partIndex, 1);
}

TEST_F(MapParts, ClearingTheLastPartShowsTheWinAndTheSurvivorsCheer) {
    KillEnemies();
    ctx.StepSeconds(2.1);
    const std::size_t last = map().allLevelPart.size() - 1;
    // Makes the next clear lead to the last part however many there are. With two parts the index
    // goes back from 1 to 0; with three it is already 1.
    map().partIndex = static_cast<std::int32_t>(last) - 1;
    KillEnemies();
    ctx.StepSeconds(2.1);
    // Spawned after the last move, since a move would put it back into its box.
    Monster& survivor = Spawn("slime", 0, PlayerPlace(last).position() + platform::Vector3(0.f, 0.f, 2.f));
    KillEnemies();
    EXPECT_EQ(map().partIndex, static_cast<std::int32_t>(last) + 1);
    ctx.Step();
    auto& over = static_cast<GameOverUI&>(*screens().gameOverUI);
    EXPECT_TRUE(over.gameObject().activeSelf());
    EXPECT_TRUE(over.winNode->gameObject().activeSelf());
    EXPECT_FALSE(set().isGameRunning);
    EXPECT_EQ(CallsOf("levelEnd").size(), 1u);
    EXPECT_TRUE(survivor.ani->anitor->IsInState("Cheer"));
}

TEST_F(MapParts, APartWithNoSpawnsWaitsForSomethingToCheckIt) {
    PlayMap({{}, {}, {"slime"}});
    EXPECT_EQ(map().partIndex, 0) << "an empty first part never advances by itself";
    ctx.StepSeconds(0.5);
    EXPECT_EQ(map().partIndex, 0);
    // No enemy is alive, so an explicit check passes and starts the move to the second part, which
    // is empty too.
    map().CheckCanNextLevel();
    ctx.StepSeconds(2.1);
    EXPECT_EQ(map().partIndex, 1);
    EXPECT_TRUE(map().allEnemyMonster.empty());
    ctx.StepSeconds(1.0);
    EXPECT_EQ(map().partIndex, 1) << "nor does an empty part reached by the move";
}

TEST_F(MapParts, AMapOfOnePartShowsTheWinAtOnce) {
    PlayMap({{"slime"}});
    const platform::Vector3 before = player().position();
    KillEnemies();
    EXPECT_EQ(map().partIndex, 1);
    EXPECT_TRUE(screens().gameOverUI->gameObject().activeSelf());
    ctx.StepSeconds(0.5);
    EXPECT_EQ(player().position(), before) << "no move";
}

}  // namespace
}  // namespace game::testing_support
