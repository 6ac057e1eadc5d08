#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/screens/GameOverUI.h"
#include "game/world/Box.h"
#include "game/world/Player.h"
#include "game/world/UserData.h"
#include "tests/game/content/GameSceneTest.h"
#include "tests/game/world/AimedMonster.h"

namespace game::testing_support {
namespace {

using ::testing::ElementsAre;

// Once a level has ended, its outcome stays: nothing that happens later reports a second end
// or shows the other panel.
class LevelEnd : public GameSceneTest {
protected:
    void SetUp() override {
        StartGame();
        manager().StartGame();
        ctx.Step();
        // The part's enemies stand, so that none walks into the aim.
        for (const platform::Ref<Monster>& enemy : map().allEnemyMonster) enemy->SetEnabled(false);
        standin.AwaitAnswers();
        standin.ClearCalls();
    }
    static Player& player() { return *manager().player; }
    static GameOverUI& over() { return static_cast<GameOverUI&>(*screens().gameOverUI); }
    /// Lets the stand-in answer and checks that the level ended once, as `result`.
    void ExpectOneEnd(bool won, const char* result) {
        standin.AwaitAnswers();
        EXPECT_THAT(CallsOf("levelEnd"), ElementsAre(std::string("levelEnd(\"1\", ") + result + ")"));
        EXPECT_FALSE(set().isGameRunning);
        EXPECT_EQ(over().winNode->gameObject().activeSelf(), won);
        EXPECT_EQ(over().loseNode->gameObject().activeSelf(), !won);
    }
};

TEST_F(LevelEnd, ABeamHeldThroughTheLossCapturesNothing) {
    // On the last part, with the monster under the aim as its last enemy: its capture would
    // win the level.
    for (std::size_t part = 1; part < map().allLevelPart.size(); ++part) {
        KillEnemies();
        ctx.StepSeconds(2.1);
    }
    for (const platform::Ref<Monster>& enemy : map().allEnemyMonster) enemy->Die(true);
    const std::int32_t lastPart = map().partIndex;
    const platform::Ref<Monster> aimed = &test::MonsterUnderAim("slime", -1);
    ctx.Step();
    player().DealTouch(true);
    ctx.StepSeconds(1.0);
    ASSERT_GT(player().captureTime, 0.5f) << "the beam is charging on the monster";

    player().HitMe();      // an enemy's hit reaches the player
    ctx.StepSeconds(1.5);  // the finger stays down past the capture time
    ExpectOneEnd(false, "1");
    EXPECT_FALSE(player().beamOn);
    EXPECT_FLOAT_EQ(player().captureTime, 0.f);
    ASSERT_TRUE(aimed);
    EXPECT_FALSE(aimed->isDie);
    EXPECT_TRUE(aimed->gameObject().activeSelf());
    ASSERT_TRUE(player().usingBox);
    EXPECT_TRUE(player().usingBox->monsterID.empty());
    EXPECT_TRUE(set().userData->boxSlots[0].boxMonsterId.empty());
    EXPECT_TRUE(StoredRecord().boxSlots[0].boxMonsterId.empty());
    EXPECT_EQ(map().partIndex, lastPart);
}

TEST_F(LevelEnd, NeitherAClearedPartNorALateHitChangesTheOutcome) {
    player().HitMe();
    ctx.Step();
    KillEnemies();
    ctx.StepSeconds(2.5);
    EXPECT_EQ(map().partIndex, 0) << "no part clears after the loss";
    player().HitMe();
    ctx.Step();
    ExpectOneEnd(false, "1");
}

TEST_F(LevelEnd, AWonLevelStaysWonThroughALateHit) {
    for (std::size_t part = 0; part < map().allLevelPart.size(); ++part) {
        KillEnemies();
        ctx.StepSeconds(2.1);
    }
    player().HitMe();
    ctx.Step();
    ExpectOneEnd(true, "0");
}

}  // namespace
}  // namespace game::testing_support
