#include "game/world/Box.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/world/HandScene.h"

namespace game {
namespace {

using platform::Vector3;

/// Hands contacts to a box from inside the next fixed step, where the physics step reports
/// them (destruction waits for the end of the frame there).
class ContactFeeder final : public platform::Behaviour {
public:
    platform::Ref<Box> box;
    std::vector<platform::Collision> contacts;

    void FixedUpdate() override {
        if (Box* b = box.get())
            for (const platform::Collision& c : contacts) b->OnCollisionEnter(c);
        contacts.clear();
    }
};

class BoxTest : public test::HandScene {
protected:
    /// Delivers `count` copies of the contact to the box in one fixed step.
    void Touch(Box& box, const platform::Collision& contact, int count = 1) {
        auto& feeder = platform::GameObject::Create("ContactFeeder").AddComponent<ContactFeeder>();
        feeder.box = &box;
        feeder.contacts.assign(static_cast<std::size_t>(count), contact);
        while (!feeder.contacts.empty()) ctx_.Step();
    }
    /// A ground contact as the physics step reports it, touching at `contactPoint`.
    static platform::Collision GroundContact(platform::GameObject& ground, const Vector3& contactPoint) {
        platform::Collision c;
        c.gameObject = &ground;
        c.contacts.push_back({contactPoint, {0.f, 1.f, 0.f}, 0.f});
        return c;
    }
};

TEST_F(BoxTest, EmptyAndFilledDress) {
    player().TakeBox("", 2);
    ctx_.Step();
    Box& empty = held();
    const platform::Ref<Box> emptyRef(&empty);
    EXPECT_EQ(empty.index, 2);
    EXPECT_EQ(empty.meshRenderer->materials[1].color, platform::Color(1.f, 1.f, 1.f, 0.7f));
    EXPECT_EQ(empty.monsterNode->childCount(), 0);
    EXPECT_TRUE(empty.rg->isKinematic());
    EXPECT_FALSE(empty.col->enabled());
    EXPECT_FALSE(empty.isThrowing);

    Box& filled = HoldFilled();
    ctx_.Step();
    EXPECT_FALSE(emptyRef.get());
    EXPECT_EQ(player().boxNode->childCount(), 1);
    EXPECT_EQ(filled.monsterID, kPocketID);
    EXPECT_EQ(filled.meshRenderer->materials[1].color, Row(kPocketID).color);
    ASSERT_EQ(filled.monsterNode->childCount(), 1);
    platform::Transform& miniature = filled.monsterNode->GetChild(0);
    EXPECT_EQ(miniature.localScale(), Vector3(0.1f));
    EXPECT_EQ(miniature.localPosition(), Vector3(0.f));
    EXPECT_FALSE(miniature.gameObject().GetComponent<Monster>()->enabled());
}

TEST_F(BoxTest, ASecondThrowIsIgnoredAndStartsNoTimeout) {
    Box& box = HoldFilled();
    ThrowIntoTheVoid();
    ctx_.StepSeconds(1.0);
    const Vector3 velocity = box.rg->velocity();
    EXPECT_NEAR(velocity.y, 15.f, 1.f);
    box.ThrowIt({0.f, 1.f, 0.f});
    ctx_.Step();
    EXPECT_NEAR(box.rg->velocity().y, velocity.y, 0.1f);

    ctx_.StepSeconds(2.4);  // 3.4 s after the throw: back in the hand
    EXPECT_TRUE(InHand(box));
    EXPECT_FALSE(box.isThrowing);
    EXPECT_LT(glm::length(box.transform().localPosition()), 1e-3f);

    box.ThrowIt({0.f, 1.f, 0.f});
    ctx_.StepSeconds(1.2);  // past when a timeout of the ignored throw would have come
    EXPECT_TRUE(box.isThrowing);
    EXPECT_FALSE(InHand(box));
}

TEST_F(BoxTest, AWallSendsItBackAtOnceAndTheTimeoutNeverFires) {
    Box& box = HoldFilled();
    WallAhead(3.f);
    box.ThrowIt(player().viewNode->forward());
    ctx_.StepSeconds(0.3);
    EXPECT_TRUE(InHand(box));  // flying back
    EXPECT_TRUE(box.rg->isKinematic());
    EXPECT_FALSE(box.col->enabled());
    ctx_.StepSeconds(0.4);
    EXPECT_FALSE(box.isThrowing);
    EXPECT_TRUE(map().allPlayerMonster.empty());

    // Thrown again into the void 1 s after the first throw: the first throw's timeout (due at
    // 3 s) must not call it back early.
    ctx_.StepSeconds(0.3);
    ThrowIntoTheVoid();
    ctx_.StepSeconds(2.5);
    EXPECT_TRUE(box.isThrowing);
    EXPECT_FALSE(InHand(box));
    ctx_.StepSeconds(0.9);
    EXPECT_FALSE(box.isThrowing);
}

TEST_F(BoxTest, ThrownAlongTheViewItLandsAndReleasesItsMonster) {
    Box& box = HoldFilled();
    const platform::Ref<Box> ref(&box);
    box.ThrowIt(player().viewNode->forward());
    ctx_.StepSeconds(2.0);
    EXPECT_FALSE(ref.get());
    EXPECT_FALSE(player().usingBox);
    ASSERT_EQ(map().allPlayerMonster.size(), 1u);
    const Monster& m = *map().allPlayerMonster[0];
    EXPECT_EQ(m.monsterID, kPocketID);
    EXPECT_EQ(m.index, 0);
    const float ahead =
        glm::dot(m.transform().position() - player().transform().position(), player().transform().forward());
    EXPECT_GT(ahead, 4.f);
    EXPECT_LT(ahead, 12.f);
}

TEST_F(BoxTest, TwoGroundContactsInOneStepReleaseOneMonsterAtTheRayHit) {
    Box& box = HoldFilled();
    box.ThrowIt(player().viewNode->forward());
    // Hovering where it left the hand, so that the point under it is known.
    box.rg->SetUseGravity(false);
    box.rg->SetVelocity(Vector3(0.f));
    const Vector3 above = box.transform().position();
    const Vector3 under = GroundUnder(above);
    platform::GameObject& ground = Ground(above);
    // Touching well away from the point under the box.
    const platform::Ref<Box> ref(&box);
    set().isGameRunning = false;  // the released monster stays where it was put
    Touch(box, GroundContact(ground, under + Vector3(0.7f, 0.f, 0.4f)), 2);
    ASSERT_EQ(map().allPlayerMonster.size(), 1u);
    const Vector3 at = map().allPlayerMonster[0]->transform().position();
    EXPECT_NEAR(at.x, under.x, 1e-3f);
    EXPECT_NEAR(at.z, under.z, 1e-3f);
    EXPECT_NEAR(at.y, under.y, 0.05f);
    EXPECT_FALSE(player().usingBox);
    EXPECT_FALSE(ref.get());
    EXPECT_EQ(player().boxNode->childCount(), 0);
}

TEST_F(BoxTest, AGroundContactWithNoGroundBelowSendsItBackReadyToLand) {
    Box& box = HoldFilled();
    box.ThrowIt(player().viewNode->forward());
    platform::GameObject& ground = Ground(box.transform().position());
    box.transform().SetPosition({5000.f, 3.f, 5000.f});  // beyond the ground's edge
    Touch(box, GroundContact(ground, {5000.f, 0.f, 5000.f}));
    EXPECT_TRUE(box.canLand);
    EXPECT_TRUE(map().allPlayerMonster.empty());
    EXPECT_TRUE(InHand(box));
    ctx_.StepSeconds(0.5);
    EXPECT_FALSE(box.isThrowing);

    box.ThrowIt(player().viewNode->forward());
    ctx_.StepSeconds(2.0);
    EXPECT_EQ(map().allPlayerMonster.size(), 1u);
}

TEST_F(BoxTest, ArrivingBackItShakesOnlyWhileTheFingerIsDown) {
    for (const bool fingerDown : {true, false}) {
        SCOPED_TRACE(fingerDown);
        Box& box = HoldFilled();
        ctx_.Step();
        platform::GameObject& wall = WallAhead(2.f);
        box.ThrowIt(player().viewNode->forward());
        ctx_.Step();
        player().DealTouch(fingerDown);  // while it flies: no second throw
        ctx_.StepSeconds(0.8);
        ASSERT_TRUE(InHand(box));
        EXPECT_FALSE(box.isThrowing);
        EXPECT_EQ(Shakes(box), fingerDown);
        platform::Destroy(wall);
    }
}

}  // namespace
}  // namespace game
