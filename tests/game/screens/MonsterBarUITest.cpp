/*
 * Drives the box bar of a running game scene with pointer input and checks the items, the player's
 * hand, the user data and the stored record. StartWith stores a record and starts the game from
 * it, and PlayLevel then moves the bar into play mode. Changes that rebuild the bar go through
 * InFrame, so the old items are gone before the children are read again. Clips and SDK calls pile
 * up in shared logs that the Take helpers empty, so the order of those reads matters. The last
 * test needs only a bare scene context.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/world/Box.h"
#include "game/world/Matter.h"
#include "platform/core/ObjectCloner.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/screens/ScreensSceneTest.h"

namespace game::testing_support {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The box bar in the game scene: its order, its two modes and the actions of its items.
class MonsterBarUITest : public ScreensSceneTest {
protected:
    /// Stores a record of `slots` slots (those from 6 on extra) with the given monsters, then
    /// starts the game on the main page.
    void StartWith(int slots, std::initializer_list<std::pair<int, const char*>> monsters,
                   int levelIndex = 0) {
        // The record has to be stored before StartQuietly, because the game takes its slots from
        // it at the start.
        UserData record;
        record.levelIndex = levelIndex;
        // Count, list size and flags must describe the same slots: with 8 slots the count is 2 and
        // indices 6 and 7 are flagged extra. Fewer than 6 slots would give a negative count.
        record.extraSlotCount = slots - 6;
        record.boxSlots.resize(static_cast<std::size_t>(slots));
        for (int i = 0; i < slots; ++i) record.boxSlots[static_cast<std::size_t>(i)].isExtraSlot = i >= 6;
        // Each index must be below `slots`, since the vector access is unchecked. Slots that are
        // not named keep an empty monster id.
        for (const auto& [index, id] : monsters)
            record.boxSlots[static_cast<std::size_t>(index)].boxMonsterId = id;
        StoreRecord(record);
        StartQuietly();
        ctx.Step();
    }
    /// Starts the level: the bar in play mode, slot 0's box in the hand.
    void PlayLevel() {
        InFrame([] { manager().StartGame(); });
        ctx.StepSeconds(0.5);
        // Drops whatever starting the level played or called, so that a test's first TakeOneShots
        // lists its own taps alone.
        TakeOneShots();
        TakeSdkCalls();
    }
    /// A player-side monster of slot `index` on the field, as a landed box would leave it.
    Monster& Release(const char* id, int index) {
        // The lookup result is dereferenced at once, so `id` must be one the monster table knows.
        const MonsterConfig& config = *set().matter->GetMonsterData(id);
        Monster* released = nullptr;
        // Capturing locals by reference works because InFrame runs the action and finishes the
        // frame before it returns. By then `released` is set.
        InFrame([&] {
            released = &platform::Instantiate(*config.monster, map().monsterNode.get());
            released->SetConfig(config, index);
            map().AddPlayerMonster(*released);
            // The bar is rebuilt after the monster has joined the map, so that the new item of
            // this slot is drawn for a monster on the field.
            screens().monsterBarUI->SetUIState(false);
        });
        ctx.Step();
        return *released;
    }
    /// Whether the whole of `object`'s rectangle lies on the screen.
    static bool OnScreen(const platform::GameObject& object) {
        const auto corners = object.GetComponent<platform::RectTransform>()->GetWorldCorners();
        const auto width = static_cast<float>(platform::Screen::width());
        const auto height = static_cast<float>(platform::Screen::height());
        // Half a pixel of slack absorbs rounding at the edges: on a screen 1000 wide a corner at
        // 1000.4 still counts as inside, one at 1001 does not.
        return std::all_of(corners.begin(), corners.end(), [&](const platform::Vector3& c) {
            return c.x >= -0.5f && c.x <= width + 0.5f && c.y >= -0.5f && c.y <= height + 0.5f;
        });
    }
    /// A finger drags the bar sideways by `dx` pixels, from the right-most item on the screen.
    void DragBar(float dx) {
        const platform::GameObject* from = nullptr;
        // The loop keeps the last match, which is the right-most item because the bar lays its
        // children out from left to right.
        for (const platform::GameObject* child : BarChildren())
            if (OnScreen(*child)) from = child;
        // A failed assertion returns from this helper only; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(from);
        platform::Vector2 at{from->transform().position().x, from->transform().position().y};
        platform::Input::Current().Press(at);
        ctx.Step();
        // The distance is spread over ten frames so that the bar sees a moving finger and not a
        // jump: a `dx` of -600 moves 60 pixels to the left in each frame.
        for (int step = 0; step < 10; ++step) {
            at.x += dx / 10.f;
            platform::Input::Current().Move(at);
            ctx.Step();
        }
        platform::Input::Current().Release(at);
        ctx.Step();
    }
    static bool HasBarButtonFirst() {
        // The add button is told from a slot item by having a Button but no BoxItemUI. An empty
        // bar gives false before front() is reached.
        const auto children = BarChildren();
        return !children.empty() && children.front()->GetComponent<platform::Button>() &&
               !children.front()->GetComponent<BoxItemUI>();
    }
};

TEST_F(MonsterBarUITest, ANewRecordShowsTheAddButtonThenTheSixBaseSlots) {
    StartWith(6, {});
    EXPECT_TRUE(HasBarButtonFirst());
    EXPECT_THAT(ItemOrder(), ElementsAre(0, 1, 2, 3, 4, 5));
    // Six slot items and the add button.
    EXPECT_EQ(BarChildren().size(), 7u);
}

// The old items go at the end of the frame that rebuilds the bar, before it is drawn: the new
// ones must be laid out without them in that same frame.
TEST_F(MonsterBarUITest, ARebuildInsideAFrameShowsTheItemsWhereTheySettle) {
    StartWith(8, {{7, "slime"}});
    const auto firstX = [] { return BarChildren().front()->transform().position().x; };
    const float settled = firstX();
    // InFrame returns after the frame has ended, so the children read next are those left once the
    // old items are destroyed. Nine are expected: eight slots and the add button. Were the old
    // ones still laid out, the first position would differ from the settled one.
    InFrame([] { screens().monsterBarUI->SetUIState(false); });
    EXPECT_EQ(BarChildren().size(), 9u) << "the old items are gone";
    EXPECT_EQ(firstX(), settled);
    ctx.Step();
    EXPECT_EQ(firstX(), settled);
}

TEST_F(MonsterBarUITest, EverySlotCanBeScrolledOntoTheScreenAtEveryCountFromSixToTwelve) {
    StartWith(6, {});
    for (int slots = 6; slots <= 12; ++slots) {
        SCOPED_TRACE(slots);
        set().userData->extraSlotCount = slots - 6;
        set().CheckUserData();
        // Only the count was raised; CheckUserData fits the slot list to it, and the rebuild in
        // edit mode then makes an item for the added slot.
        InFrame([] { screens().monsterBarUI->SetUIState(true); });
        ctx.Step();
        // These pointers stay usable through the drags, because the bar is not rebuilt before the
        // next pass of the loop.
        const std::vector<platform::GameObject*> children = BarChildren();
        // Collects what is visible at either end, so an item that is off the screen at one end
        // must show up at the other.
        std::set<const platform::GameObject*> seen;
        const auto look = [&] {
            for (const platform::GameObject* child : children)
                if (OnScreen(*child)) seen.insert(child);
        };
        look();
        const platform::Vector3 first = children.front()->transform().position();
        // Three drags of 0.6 of the width ask for 1.8 screen widths of travel. The bar has to stop
        // at its far end by itself, with the last item still in view.
        for (int drag = 0; drag < 3; ++drag) DragBar(-0.6f * static_cast<float>(platform::Screen::width()));
        look();
        ASSERT_EQ(children.size(), static_cast<std::size_t>(slots) + 1);
        EXPECT_EQ(seen.size(), children.size()) << "every item is on the screen at one end of the bar";
        EXPECT_TRUE(OnScreen(*children.back())) << "the far end is reached and kept";
        // Both sides are booleans: the first child must stay put with 6 slots and must have moved
        // with 7 to 12.
        EXPECT_EQ(children.front()->transform().position() == first, slots == 6)
            << "only a bar wider than the screen scrolls";
        EXPECT_THAT(TakeOneShots(), IsEmpty()) << "a drag taps nothing";
        EXPECT_THAT(CallsOf("showRewardVideo"), IsEmpty());
        for (int drag = 0; drag < 3; ++drag) DragBar(0.6f * static_cast<float>(platform::Screen::width()));
        EXPECT_EQ(children.front()->transform().position(), first) << "and back to the start";
    }
}

TEST_F(MonsterBarUITest, AnItemScrolledOntoTheScreenIsTappedAsUsual) {
    StartWith(12, {});
    PlayLevel();
    // With 12 slots the six empty extra ones come before slot 2, which puts it tenth among the
    // children, beyond the screen's edge. This check makes sure the drags below are needed.
    ASSERT_FALSE(OnScreen(Item(2).gameObject()));
    for (int drag = 0; drag < 3; ++drag) DragBar(-0.6f * static_cast<float>(platform::Screen::width()));
    ASSERT_TRUE(OnScreen(Item(2).gameObject()));
    Tap(Item(2).transform());
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    // Slot 0 was in the hand after PlayLevel, so index 2 can only come from this tap.
    EXPECT_EQ(player().usingBox->index, 2);
}

TEST_F(MonsterBarUITest, EmptyExtraSlotsComeFirstThenFilledExtraThenTheBaseSlots) {
    StartWith(8, {{7, "slime"}, {2, "puff"}});
    EXPECT_TRUE(HasBarButtonFirst());
    // Slot 2 holds a monster too, yet keeps its place between 1 and 3: being filled does not move
    // a base slot.
    EXPECT_THAT(ItemOrder(), ElementsAre(6, 7, 0, 1, 2, 3, 4, 5));
    PlayLevel();
    // The same order again, now in play mode.
    EXPECT_THAT(ItemOrder(), ElementsAre(6, 7, 0, 1, 2, 3, 4, 5));
}

TEST_F(MonsterBarUITest, ALockedEmptySlotShowsItsLevelAndDoesNothingWhileALockedFilledSlotKeepsItsAction) {
    // The level index is 0 here, so slots 3 and 4 are both locked; they differ in that only slot 4
    // holds a monster.
    StartWith(6, {{4, "slime"}});
    PlayLevel();
    BoxItemUI& locked = Item(3);
    EXPECT_TRUE(Shown(locked.isLockNode));
    EXPECT_EQ(locked.lockTipsLab->text, "Level 3");
    EXPECT_FALSE(Shown(Item(2).isLockNode));
    Tap(locked.transform());
    EXPECT_THAT(TakeOneShots(), IsEmpty());
    // The hand still holds slot 0's box from the start of the level, so the tap on the locked
    // empty slot was ignored.
    EXPECT_EQ(player().usingBox->index, 0);

    BoxItemUI& lockedFilled = Item(4);
    EXPECT_TRUE(Shown(lockedFilled.isLockNode));
    EXPECT_EQ(lockedFilled.lockTipsLab->text, "Level 5");
    Tap(lockedFilled.transform());
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    EXPECT_EQ(player().usingBox->monsterID, "slime");
    EXPECT_EQ(player().usingBox->index, 4);
    // The items are looked up afresh after the tap, so the checks hold even when the bar was
    // rebuilt and the earlier references are gone.
    EXPECT_TRUE(Shown(Item(4).isSelectNode));
    EXPECT_FALSE(Shown(Item(0).isSelectNode));
}

TEST_F(MonsterBarUITest, EditModeEmptiesAFilledSlotInMemoryAndRedrawsOnlyThatItem) {
    StartWith(6, {{0, "slime"}, {1, "puff"}});
    InFrame([] {
        player().TakeBox("slime", 0);  // even a held box is not marked in edit mode
        screens().monsterBarUI->SetUIState(true);
    });
    ctx.Step();
    const std::vector<platform::GameObject*> before = BarChildren();
    BoxItemUI& filled = Item(1);
    EXPECT_FALSE(Shown(Item(0).isSelectNode));
    EXPECT_TRUE(Shown(filled.removeNode));
    EXPECT_EQ(filled.boxColorIma->color, set().matter->GetMonsterData("puff")->color);

    Tap(Item(2).transform());  // an empty slot offers nothing in edit mode
    EXPECT_THAT(TakeOneShots(), IsEmpty());
    Tap(filled.removeBtn->transform());
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    EXPECT_EQ(set().userData->boxSlots[1].boxMonsterId, "");
    EXPECT_EQ(StoredRecord().boxSlots[1].boxMonsterId, "puff");  // stored by the next save
    // The same pointers in the same order show that no item was destroyed and made anew, which
    // also keeps `filled` valid for the checks below.
    EXPECT_EQ(BarChildren(), before);
    EXPECT_EQ(filled.slotMonsterId, "");
    EXPECT_FALSE(Shown(filled.removeNode));
    EXPECT_TRUE(Shown(filled.boxIconNode));
    // An emptied slot goes back to white, so puff's colour does not linger on the box icon.
    EXPECT_EQ(filled.boxColorIma->color, platform::Color::White());
    EXPECT_TRUE(Shown(Item(0).removeNode));
}

TEST_F(MonsterBarUITest, TheHeldBoxIsMarkedAndEveryItemIsCoveredWhileItFlies) {
    StartWith(6, {{0, "slime"}});
    PlayLevel();
    EXPECT_TRUE(Shown(Item(0).isSelectNode));
    EXPECT_FALSE(Shown(Item(1).isSelectNode));
    EXPECT_FALSE(Shown(Item(0).HideNode));
    InFrame([] { player().usingBox->ThrowIt(player().viewNode->forward()); });
    ctx.Step(2);
    // Slot 0 was the one thrown, but the cover must also lie over the empty and the locked slots.
    for (int slot = 0; slot < 6; ++slot) EXPECT_TRUE(Shown(Item(slot).HideNode)) << "slot " << slot;
}

TEST_F(MonsterBarUITest, AGrantedAddSlotVideoPutsTheNewSlotAfterTheEmptyExtraSlots) {
    // Nine slots mean three extra ones, 6 to 8, so the granted slot gets index 9 and the count
    // becomes 4.
    StartWith(9, {});
    Tap(BarChildren().front()->transform());
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    EXPECT_THAT(CallsOf("showRewardAd"), ElementsAre("showRewardAd(\"RV_GetBox\", -1)"));
    Deliver();
    ctx.Step();
    EXPECT_EQ(set().userData->extraSlotCount, 4);
    ASSERT_EQ(set().userData->boxSlots.size(), 10u);
    EXPECT_TRUE(set().userData->boxSlots[9].isExtraSlot);
    EXPECT_THAT(ItemOrder(), ElementsAre(6, 7, 8, 9, 0, 1, 2, 3, 4, 5));
    EXPECT_TRUE(Shown(Item(9).boxIconNode));
    // Saved before the slot was fitted in: the stored record has the count, not the slot.
    const UserData stored = StoredRecord();
    EXPECT_EQ(stored.extraSlotCount, 4);
    EXPECT_EQ(stored.boxSlots.size(), 9u);
}

TEST_F(MonsterBarUITest, AVideoWithoutTheRewardAddsNothing) {
    StartWith(6, {});
    // Set before the tap, so that the request already meets this outcome. The rest follows the
    // granted case, which leaves the outcome as the one difference.
    standin.Call("setRewardOutcome", {"NOT_GRANTED"});
    Tap(BarChildren().front()->transform());
    Deliver();
    ctx.Step();
    EXPECT_EQ(set().userData->extraSlotCount, 0);
    EXPECT_THAT(ItemOrder(), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(MonsterBarUITest, ALivingMonsterIsRecalledIntoTheHand) {
    StartWith(6, {{1, "slime"}});
    PlayLevel();
    // A Ref turns false once its object is destroyed, so the monster can be tested after the
    // recall without touching a dead reference.
    const platform::Ref<Monster> m = &Release("slime", 1);
    BoxItemUI& item = Item(1);
    EXPECT_TRUE(Shown(item.headImaNode));
    // While its monster is on the field, the item shows the head picture in place of the box icon.
    EXPECT_FALSE(Shown(item.boxIconNode));
    EXPECT_EQ(item.headIma->sprite, set().matter->GetMonsterData("slime")->headIma);
    Tap(item.transform());
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    // Recalling destroys the monster and takes it off the map's list, and its box is in the hand
    // at once.
    EXPECT_FALSE(m);
    EXPECT_THAT(map().allPlayerMonster, IsEmpty());
    EXPECT_EQ(player().usingBox->monsterID, "slime");
    EXPECT_EQ(player().usingBox->index, 1);
    EXPECT_TRUE(Shown(Item(1).boxIconNode));
    EXPECT_TRUE(Shown(Item(1).isSelectNode));
}

TEST_F(MonsterBarUITest, ARevivedMonsterLeavesItsBodyAndIsBackInItsBox) {
    StartWith(6, {{1, "slime"}});
    PlayLevel();
    Monster& m = Release("slime", 1);
    const platform::Ref<Monster> body = &m;
    InFrame([&m] { m.Die(false); });
    ctx.Step();
    BoxItemUI& dead = Item(1);
    ASSERT_TRUE(Shown(dead.isDieNode));
    EXPECT_TRUE(Shown(dead.headImaNode));
    Tap(dead.relifeBtn->transform());
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    EXPECT_THAT(CallsOf("showRewardAd"), ElementsAre("showRewardAd(\"RV_RelifeMonster\", -1)"));
    Deliver();
    ctx.Step();
    // Unlike a recall, a revival keeps the old object: the body stays in the scene, still dead,
    // though it is not on the map's list. Only the slot becomes usable again.
    EXPECT_TRUE(body);
    EXPECT_TRUE(body->isDie);
    EXPECT_THAT(map().allPlayerMonster, IsEmpty());
    BoxItemUI& revived = Item(1);
    EXPECT_TRUE(Shown(revived.boxIconNode));
    EXPECT_FALSE(Shown(revived.isDieNode));
    EXPECT_EQ(revived.boxColorIma->color, set().matter->GetMonsterData("slime")->color);
    // The revived item acts as an ordinary filled slot: a plain tap takes its box into the hand.
    Tap(revived.transform());
    EXPECT_EQ(player().usingBox->monsterID, "slime");
    EXPECT_EQ(player().usingBox->index, 1);
}

TEST(BoxItemUIColor, ARandomColourIsOpaqueWithChannelsInTheUnitRange) {
    platform::SceneTestContext ctx;
    const platform::Color first = BoxItemUI::RandomColor();
    const platform::Color second = BoxItemUI::RandomColor();
    for (const platform::Color& c : {first, second}) {
        EXPECT_EQ(c.a, 1.f);
        for (float channel : {c.r, c.g, c.b}) {
            EXPECT_GE(channel, 0.f);
            EXPECT_LE(channel, 1.f);
        }
    }
    // Two draws in a row must differ, which a constant colour inside the range would fail.
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace game::testing_support
