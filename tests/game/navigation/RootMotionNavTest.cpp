/*
 * Checks how RootMotionNav turns a click on the ground into an agent destination and an animator
 * speed. A camera looking straight down maps a ground point to a pixel, the click enters through
 * the input system, and the results are read back from the agent and the animator. One test keeps
 * the body still to pin the speed curve; the other lets root motion carry it to the goal.
 */
#include "game/navigation/RootMotionNav.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/game/navigation/RootMotionTestLevel.h"

namespace game {
namespace {

using platform::Vector3;

class RootMotionNavTest : public test::RootMotionTestLevel {
protected:
    RootMotionNavTest() {
        platform::GameObject& view = platform::GameObject::Create("View");
        view.setTag(platform::Camera::kMainCameraTag);
        view.transform().SetPosition({0.f, 10.f, 0.f});
        view.transform().SetForward({0.f, -1.f, 0.f});
        camera_ = &view.AddComponent<platform::Camera>();
    }

    /// A press and release of the secondary button over the ground point.
    void ClickOn(const Vector3& ground) {
        const Vector3 screen = camera_->WorldToScreenPoint(ground);
        platform::Input::Current().PressButton(platform::Input::kSecondaryButton, {screen.x, screen.y});
        ctx_.Step();
        platform::Input::Current().ReleaseButton(platform::Input::kSecondaryButton, {screen.x, screen.y});
        ctx_.Step();
    }

    float Speed() const { return animator_->GetFloat(kNavParam); }

    platform::Camera* camera_ = nullptr;
};

TEST_F(RootMotionNavTest, SpeedFollowsTheDistanceToTheClickedPoint) {
    ASSERT_TRUE(built_);
    MakeCharacter<RootMotionNav>({0.f, 0.f, 0.f}, 0.f);  // the animation never moves the body
    ctx_.Step();
    EXPECT_FLOAT_EQ(Speed(), 0.f);
    EXPECT_FALSE(agent_->updatePosition());
    EXPECT_TRUE(agent_->updateRotation());

    struct Case {
        float distance;
        float speed;
    };
    // The expected speed is a quarter of the distance, capped at 0.5, and 0 near the goal: 0.31
    // gives 0.0775, while 2.01 would give 0.5025 and is held at 0.5. The pairs around 0.3 and 2
    // pin both thresholds.
    for (const Case& k : {Case{0.29f, 0.f}, Case{0.31f, 0.0775f}, Case{1.f, 0.25f}, Case{1.99f, 0.4975f},
                          Case{2.01f, 0.5f}, Case{6.f, 0.5f}}) {
        SCOPED_TRACE(k.distance);
        const Vector3 body = agent_->transform().position();
        ClickOn({body.x + k.distance, 0.f, body.z});
        EXPECT_NEAR(agent_->destination().x, body.x + k.distance, 0.02f);
        EXPECT_NEAR(Speed(), k.speed, 0.003f);
    }
}

TEST_F(RootMotionNavTest, RootMotionWalksTheBodyAlongTheAgent) {
    MakeCharacter<RootMotionNav>({0.f, 0.f, 0.f}, 4.f, kNavParam);
    ctx_.Step();
    ClickOn({0.f, 0.f, -6.f});
    // At the capped speed the body covers 4 × 0.5 = 2 m/s, so the first 4 of the 6 metres take
    // about two seconds; after that it slows with the distance left. Ten seconds leave room for
    // the turn and the slow approach.
    ctx_.StepSeconds(10.0);
    const Vector3 end = agent_->transform().position();
    // The agent turned the body round; the animation walked it, slowing as it came near.
    EXPECT_LT(glm::distance(end, Vector3(0.f, 0.f, -6.f)), 0.35f);
    EXPECT_NEAR(end.y, agent_->nextPosition().y, 1e-4f);
    EXPECT_FLOAT_EQ(Speed(), 0.f);
}

}  // namespace
}  // namespace game
