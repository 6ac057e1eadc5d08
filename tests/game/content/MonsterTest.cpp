/*
 * Places a few monsters by hand and checks how they choose a target, walk, attack, take damage and
 * show their hit points. Spawn with slot -1 makes an enemy, and a slot from 0 up makes a monster
 * on the player's side. Some tests run the clock, so that walking, cooldown and animation lead to
 * the hits; others set atkTarget themselves and call OnAttackHit or FixedUpdate to look at one hit
 * or one step alone. The fixture leaves the level running on its first part with no enemies.
 */
#include <gtest/gtest.h>

#include "game/screens/LifeBarUI.h"
#include "game/screens/UI.h"
#include "game/world/aniState.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "tests/game/content/GameSceneTest.h"

namespace game::testing_support {
namespace {

using platform::Vector3;

/// A level being played on the first map, its own enemies taken away so that each test sets
/// up the fight it needs in open ground in front of the player.
class Fights : public GameSceneTest {
protected:
    void SetUp() override {
        StartGame();
        for (const platform::Ref<Monster>& enemy : map().allEnemyMonster)
            platform::Destroy(enemy->gameObject());
        // Emptied by hand, because the enemies are destroyed directly and do not pass through
        // RemoveEnemyMonster, whose check would count the part as cleared. The part index thus
        // stays at 0.
        map().allEnemyMonster.clear();
        set().isGameRunning = true;
        ctx.Step();
    }
    /// A point on the first part's open ground, `z` metres ahead of the player.
    static Vector3 Ground(float x, float z) { return Vector3(x, 0.f, z); }
    static float Distance(const Monster& a, const Monster& b) {
        return glm::distance(a.transform().position(), b.transform().position());
    }
    // Only for a living monster: death takes the bar away and leaves lifeBar empty.
    static LifeBarUI& BarOf(const Monster& m) { return *m.lifeBar->GetComponent<LifeBarUI>(); }
};

TEST_F(Fights, MonstersChooseTheNearestLivingOpponentTiesKeepingTheEarlier) {
    Monster& enemy = Spawn("slime", -1, Ground(0, 15));
    Monster& far = Spawn("puff", 0, Ground(0, 5));
    Monster& dead = Spawn("puff", 1, Ground(0, 14));
    Monster& nearA = Spawn("sprout", 2, Ground(-2, 15));
    Monster& nearB = Spawn("sprout", 3, Ground(2, 15));
    // At 1 m this one is the nearest to the enemy, so it would be chosen if the dead counted. Of
    // the living, nearA and nearB are both 2 m away and nearA was spawned first; far is 10 m away.
    dead.HitMe(dead.life);
    FixedStep();
    EXPECT_EQ(enemy.atkTarget.get(), &nearA);
    for (Monster* m : {&far, &nearA, &nearB}) EXPECT_EQ(m->atkTarget.get(), &enemy);
    EXPECT_FALSE(dead.atkTarget);
}

TEST_F(Fights, MonstersWalkOverTheMeshToTheirTargetFightAndTheLoserDies) {
    Monster& enemy = Spawn("slime", -1, Ground(0, 15));
    Monster& mine = Spawn("slime", 0, Ground(0, 6));
    const float start = Distance(enemy, mine);
    ctx.StepSeconds(1.0);
    EXPECT_LT(Distance(enemy, mine), start - 2.f) << "both walk";
    EXPECT_NEAR(mine.transform().position().y, 0.f, 0.3f) << "on the ground";
    // Short steps that end with the death, so that the checks run while the survivor is still on
    // the field. The limit is 12 s.
    for (int i = 0; i < 120 && !enemy.isDie; ++i) ctx.StepSeconds(0.1);
    // Equal monsters: the player's side deals double and wins. (The survivor leaves the field
    // for its box when the player reaches the next part, 2 s later.)
    EXPECT_TRUE(enemy.isDie);
    EXPECT_FALSE(mine.isDie);
    // The winner was hit as well, so both sides fought.
    EXPECT_LT(mine.life, mine.maxLife);
    EXPECT_FALSE(enemy.col->enabled());
    EXPECT_FALSE(enemy.lifeBar);
    EXPECT_EQ(map().partIndex, 1) << "the part's last enemy died";
}

TEST_F(Fights, AHitDealsThePowerDoubledOnThePlayersSideAndKillsWhenItReachesTheLife) {
    Monster& enemy = Spawn("slime", -1, Ground(0, 10));
    Monster& mine = Spawn("slime", 0, Ground(0, 10.5f));
    // No step has run that would choose targets, so they are set by hand. At 0.5 m each is within
    // the other's reach.
    enemy.atkTarget = &mine;
    mine.atkTarget = &enemy;
    const int power = enemy.attackPower;
    mine.OnAttackHit();
    // With a power of 10 the enemy loses 20 here, and the player's monster loses 10 below.
    EXPECT_EQ(enemy.life, enemy.maxLife - 2 * power);
    enemy.OnAttackHit();
    EXPECT_EQ(mine.life, mine.maxLife - power);
    EXPECT_FLOAT_EQ(BarOf(mine).fillValue, static_cast<float>(mine.life) / mine.maxLife);

    enemy.life = 2 * power;  // exactly one more hit
    mine.OnAttackHit();
    EXPECT_TRUE(enemy.isDie);
    // A hit equal to the remaining life is enough to kill; nothing has to be left over.
    EXPECT_EQ(enemy.life, 0);
    std::vector<std::string> clips;
    for (const auto& entry : audio->entries()) clips.push_back(entry.clip);
    // The death sound has to be the last clip played, after anything the hits themselves played.
    EXPECT_EQ(clips.back(), set().matter->MonsterDieAudio->name());
}

TEST_F(Fights, AtExactlyTheReachAMonsterAttacksButItsHitDoesNotLand) {
    Monster& enemy = Spawn("slime", -1, Ground(0, 10));
    Monster& mine = Spawn("slime", 0, Ground(0, 10.f + Monster::kAttackReach));
    mine.atkTarget = &enemy;
    enemy.atkTarget = &mine;
    // With their agents off, the monsters stay at the exact distance the test gives them.
    mine.nav->SetEnabled(false);
    enemy.nav->SetEnabled(false);
    mine.OnAttackHit();
    EXPECT_EQ(enemy.life, enemy.maxLife);
    // One centimetre inside the reach is enough for the same hit to land.
    mine.transform().SetPosition(Ground(0, 10.f + Monster::kAttackReach - 0.01f));
    mine.OnAttackHit();
    EXPECT_LT(enemy.life, enemy.maxLife);
}

TEST_F(Fights, AttacksStartOnTheCooldown) {
    Monster& enemy = Spawn("pebble", -1, Ground(0, 10));
    Monster& mine = Spawn("pebble", 0, Ground(0, 10.4f));
    // Far more life than 4 s of fighting can use up, so neither dies and the life lost tells the
    // number of hits.
    enemy.life = enemy.maxLife = mine.life = mine.maxLife = 10000;
    ctx.StepSeconds(4.0);
    // atkCD 1.6 s: the first attack at once, then one each cooldown and the step that starts
    // it; each hit lands 0.3 s into its attack.
    EXPECT_EQ(mine.attackCooldown, 1.6f);
    // Life lost divided by the damage of one hit. Attacks that start near 0, 1.6 and 3.2 s land
    // near 0.3, 1.9 and 3.5 s; a fourth would not start before 4.8 s.
    EXPECT_EQ((enemy.maxLife - enemy.life) / (2 * mine.attackPower), 3);
    EXPECT_EQ((mine.maxLife - mine.life) / enemy.attackPower, 3);
}

TEST_F(Fights, AFightingMonsterFacesItsTargetWithOneLookAtAtATime) {
    Monster& enemy = Spawn("pebble", -1, Ground(0, 10));
    // Set off to the side, so that facing the enemy 0.5 m away means looking along neither axis.
    Monster& mine = Spawn("pebble", 0, Ground(0.3f, 10.4f));
    enemy.life = enemy.maxLife = mine.life = mine.maxLife = 10000;
    ctx.StepSeconds(2.0);
    ASSERT_LT(mine.life, mine.maxLife) << "they fight";
    const platform::Vector3 toEnemy = enemy.transform().position() - mine.transform().position();
    // A dot product above 0.99 means that the two directions are within about 8 degrees of each
    // other.
    EXPECT_GT(glm::dot(mine.transform().forward(), glm::normalize(toEnemy)), 0.99f);
    // Kill returns how many tweens it ended. After 2 s of turning to the target there is one, so a
    // new look-at replaces the old one and they do not pile up.
    EXPECT_EQ(platform::tween::Kill(mine.transform()), 1);
}

TEST_F(Fights, WithoutACooldownEveryAttackStepStartsAnAttack) {
    Monster& enemy = Spawn("slime", -1, Ground(0, 10));
    Monster& mine = Spawn("slime", 0, Ground(0, 10.5f));
    mine.atkTarget = &enemy;
    mine.attackCooldown = 0.f;
    const int trigger = platform::Animator::StringToHash(texts::attackTrigger);
    for (int step = 0; step < 3; ++step) {
        mine.FixedUpdate();
        EXPECT_TRUE(mine.ani->anitor->GetTrigger(trigger)) << step;
        EXPECT_EQ(mine.attackTimer, 0.f);
        // FixedUpdate is called without stepping the animator, so the trigger is cleared by hand;
        // left set, it would satisfy the next check without a new attack.
        mine.ani->anitor->ResetTrigger(trigger);
    }
    // The timer still stands at 0, so the first step attacks at once and starts the cooldown, and
    // the second step has to wait.
    mine.attackCooldown = 1.f;
    mine.FixedUpdate();
    EXPECT_TRUE(mine.ani->anitor->GetTrigger(trigger));
    mine.ani->anitor->ResetTrigger(trigger);
    mine.FixedUpdate();
    EXPECT_FALSE(mine.ani->anitor->GetTrigger(trigger)) << "cooling down";
}

TEST_F(Fights, AMonsterWhoseTargetIsGoneChoosesANewOneOnItsNextStep) {
    Monster& enemy = Spawn("slime", -1, Ground(0, 12));
    Monster& first = Spawn("slime", 0, Ground(0, 8));
    Monster& second = Spawn("slime", 1, Ground(3, 8));
    // first is 4 m from the enemy and second is 5 m away (3 across, 4 along), so the choice is
    // clear.
    FixedStep();
    ASSERT_EQ(enemy.atkTarget.get(), &first);
    // The bar and the list entry go before the object does, as both calls still need the monster.
    first.DeleBar();
    map().RemovePlayerMonster(first);
    platform::Destroy(first.gameObject());
    ctx.Step();
    FixedStep();
    EXPECT_EQ(enemy.atkTarget.get(), &second);
}

TEST_F(Fights, AnEnemyWithNoOpponentWalksToThePlayerAndItsHitLosesTheLevel) {
    Monster& enemy = Spawn("sprout", -1, Ground(0, 6));
    ctx.StepSeconds(6.0);
    EXPECT_FALSE(set().isGameRunning);
    EXPECT_TRUE(screens().gameOverUI->gameObject().activeSelf());
    // A hit that lands after the game over does not show it again.
    standin.AwaitAnswers();
    // Cleared only after the outstanding answers are in, so that nothing from the first loss is
    // recorded later and taken for a second one.
    standin.ClearCalls();
    enemy.OnAttackHit();
    ctx.Step();
    EXPECT_TRUE(CallsOf("levelEnd").empty());
}

TEST_F(Fights, TheHitPointBarFollowsItsMonsterOnTheScreen) {
    Monster& enemy = Spawn("slime", -1, Ground(-3, 12));
    Monster& mine = Spawn("slime", 0, Ground(3, 6));
    EXPECT_EQ(BarOf(enemy).bar_write->color, platform::Color::Red());
    EXPECT_EQ(BarOf(mine).bar_write->color, platform::Color::Green());
    set().isGameRunning = false;  // the monsters stand; the test moves them
    // The enemy crosses from x -3 to 2.8 while the other monster walks away from z 6 to 14.7, so
    // the bars have to follow movement both across the view and in depth.
    for (int frame = 0; frame < 30; ++frame) {
        enemy.transform().SetPosition(Ground(-3.f + 0.2f * frame, 12.f - 0.1f * frame));
        mine.transform().SetPosition(Ground(3.f, 6.f + 0.3f * frame));
        ctx.Step();
        for (Monster* m : {&enemy, &mine}) {
            // Worked out after the step, from where the monster is now; a bar one frame behind
            // would miss the tolerance.
            const Vector3 expected = platform::Camera::main()->WorldToScreenPoint(m->UINode->position());
            const Vector3 bar = m->lifeBar->transform().position();
            ASSERT_NEAR(bar.x, expected.x, 0.01f) << frame;
            ASSERT_NEAR(bar.y, expected.y, 0.01f) << frame;
        }
    }
}

TEST_F(Fights, TheTrailingBarCatchesUpWithTheHitPoints) {
    Monster& mine = Spawn("slime", 0, Ground(3, 6));
    LifeBarUI& bar = BarOf(mine);
    bar.SetUIState(0.5f);
    // The front bar takes the new value at once, and the slow bar has not moved yet.
    EXPECT_FLOAT_EQ(bar.bar_write->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar.bar_slow->fillAmount(), 1.f);
    ctx.StepSeconds(0.25);
    EXPECT_GT(bar.slowFillValue, 0.5f);
    EXPECT_LT(bar.slowFillValue, 1.f);
    // A second change while the slow bar is still on its way to 0.5: it has to go on to 0.25 and
    // not stop at the old goal.
    bar.SetUIState(0.25f);
    ctx.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar.slowFillValue, 0.25f);
    EXPECT_FLOAT_EQ(bar.bar_slow->fillAmount(), 0.25f);
    EXPECT_EQ(bar.allUI->localPosition(), Vector3(0.f));
}

}  // namespace
}  // namespace game::testing_support
