/*
 * Drives a character whose animation moves the body while a navigation agent plans the way, and
 * checks its answers, its facing and the walk value sent to the animator. Requests go in through
 * SetPath, SetDestination, SetForward and MoveCharacter, and stepping the context carries them
 * out. Answers collects the stop callbacks: true for a goal reached or nothing to do, false for a
 * refusal or an end too far from the goal. Some answers arrive inside the request itself, so
 * several cases check them before any frame runs.
 */
#include "game/navigation/RootMotionNavMeshAgent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/log/CaptureSink.h"
#include "platform/math/Quaternion.h"
#include "tests/game/navigation/RootMotionTestLevel.h"

namespace game {
namespace {

using platform::LogLevel;
using platform::Vector3;

/// Records every answer a callback gets.
struct Answers {
    std::vector<bool> values;
    // The callback writes through this, so the object must stay in place for as long as a request
    // may still answer.
    RootMotionNavMeshAgent::StopCallback callback() {
        return [this](bool value) { values.push_back(value); };
    }
};

class RootMotionNavMeshAgentTest : public test::RootMotionTestLevel {
protected:
    // A root speed of 0 keeps the body where it is while it walks, so distances set by a test stay
    // the same over its frames.
    RootMotionNavMeshAgent& Character(const Vector3& position = {0.f, 0.f, 0.f}, float rootSpeed = 0.f) {
        RootMotionNavMeshAgent& c = MakeCharacter<RootMotionNavMeshAgent>(position, rootSpeed);
        // The locomotion value follows its target within the frame.
        c.SetAnimationLocomotionValueDampTime(0.0001f);
        return c;
    }
    float Locomotion() const { return animator_->GetFloat(kLocomotionParam); }
};

TEST_F(RootMotionNavMeshAgentTest, TakesOverTheAgentsPositionAndRotation) {
    ASSERT_TRUE(built_);
    agent_ = nullptr;
    platform::GameObject& body = platform::GameObject::Create("Character");
    body.AddComponent<platform::Animator>(Controller(0.f));
    platform::NavMeshAgent& agent = body.AddComponent<platform::NavMeshAgent>();
    // The stopping distance is set before the component is added, because the component reads it
    // on arrival and lifts its approach distance just above it.
    agent.SetStoppingDistance(1.f);
    RootMotionNavMeshAgent& c = body.AddComponent<RootMotionNavMeshAgent>();
    EXPECT_FALSE(agent.updatePosition());
    EXPECT_FALSE(agent.updateRotation());
    EXPECT_FLOAT_EQ(c.ApproachDistance(), 1.00001f);  // raised above the stopping distance
}

TEST_F(RootMotionNavMeshAgentTest, EmptyPathAnswersTrueAtOnceAndStaysIdle) {
    RootMotionNavMeshAgent& c = Character();
    Answers answers;
    // The answer comes before SetPath returns. A caller must therefore be ready for its callback
    // while still inside the call.
    c.SetPath({}, answers.callback());
    EXPECT_EQ(answers.values, std::vector<bool>{true});
    EXPECT_FALSE(c.Destination());
    ctx_.Step(3);
    EXPECT_FALSE(agent_->hasPath());
    EXPECT_FLOAT_EQ(Locomotion(), 0.f);
}

TEST_F(RootMotionNavMeshAgentTest, ANewMoveAnswersThePreviousOneByItsPathEnd) {
    struct Case {
        Vector3 previousEnd;
        bool answer;
    };
    // The body stands at the origin with a stopping distance of 0.5.
    for (const Case& k : {Case{{0.3f, 0.f, 0.f}, true}, Case{{5.f, 0.f, 0.f}, false}}) {
        SCOPED_TRACE(k.previousEnd.x);
        RootMotionNavMeshAgent& c = Character();
        c.SetStoppingDistance(0.5f);
        // The approach distance is kept above the stopping distance; the other way round, a moving
        // character logs an error in every frame.
        c.SetApproachDistance(0.8f);
        Answers first, second;
        ASSERT_TRUE(c.SetDestination(k.previousEnd, first.callback()));
        // No frame runs between the two requests, so the body is still at the origin. The old move
        // is judged by the distance to its own end: 0.3 is within 0.5 and counts as arrived, 5
        // does not.
        ASSERT_TRUE(c.SetDestination({-5.f, 0.f, 0.f}, second.callback()));
        EXPECT_EQ(first.values, std::vector<bool>{k.answer});
        EXPECT_TRUE(second.values.empty());
        ASSERT_TRUE(c.Destination());
        EXPECT_NEAR(c.Destination()->x, -5.f, 1e-3f);
        // The character goes before the two Answers leave scope, so a callback it still holds
        // cannot outlive them.
        ctx_.engine().DestroyImmediate(c.gameObject());
    }
}

TEST_F(RootMotionNavMeshAgentTest, RefusedDestinationAnswersFalseAtOnce) {
    RootMotionNavMeshAgent& c = Character();
    Answers answers;
    // The point is off the mesh. The return value and the callback both report the refusal, and no
    // destination is left behind.
    EXPECT_FALSE(c.SetDestination({100.f, 0.f, 0.f}, answers.callback()));
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_FALSE(c.Destination());
}

TEST_F(RootMotionNavMeshAgentTest, StopMovingWithoutAMoveLeavesAPendingTurnAlone) {
    RootMotionNavMeshAgent& c = Character();
    c.SetAngularSpeed(0.f);
    Answers turn;
    ASSERT_TRUE(c.SetForward({1.f, 0.f, 0.f}, false, turn.callback()));
    // StopMoving ends a move only. With none running it must not answer or drop the turn, which
    // has its own StopRotating.
    c.StopMoving();
    EXPECT_TRUE(turn.values.empty());
    EXPECT_TRUE(c.TargetForward());
    c.StopRotating();
    EXPECT_EQ(turn.values, std::vector<bool>{false});  // still 90 degrees away
}

TEST_F(RootMotionNavMeshAgentTest, DeflectionFromTheSteeringPointSlowsTheWalk) {
    struct Case {
        Vector3 facing;
        float value;
    };
    // Walking towards +x from far away; the body cannot turn.
    for (const Case& k :
         {Case{{1.f, 0.f, 0.f}, 1.f}, Case{{0.f, 0.f, 1.f}, 0.5f}, Case{{-1.f, 0.f, 0.f}, 0.f}}) {
        SCOPED_TRACE(k.value);
        RootMotionNavMeshAgent& c = Character();
        // With no turning speed the body keeps its facing for all five frames, so the angle to the
        // steering point stays as set.
        c.SetAngularSpeed(0.f);
        c.transform().SetForward(k.facing);
        // Eight units is well beyond the approach distance, so the value shows the effect of the
        // angle alone: 0 degrees gives 1, 90 gives 0.5 and 180 gives 0.
        ASSERT_TRUE(c.SetDestination({8.f, 0.f, 0.f}));
        ctx_.Step(5);
        EXPECT_NEAR(Locomotion(), k.value, 1e-3f);
        ctx_.engine().DestroyImmediate(c.gameObject());
    }
}

TEST_F(RootMotionNavMeshAgentTest, SlowDownCurveNearTheWayPoint) {
    struct Case {
        float distance;
        float value;
    };
    // Approach distance 0.8 (x = distance / 0.8), floor 0.3, stopping distance 0.
    const Case cases[] = {{0.1f, 0.3f},        // 2x - 8x^4 = 0.248, under the floor
                          {0.2f, 0.46875f},    // x = 0.25
                          {0.3176f, 0.5953f},  // the bump near x = 0.397
                          {0.4f, 0.5f},        // x = 0.5, both branches
                          {0.4824f, 0.4047f},  // the dip near x = 0.603
                          {0.6f, 0.53125f},    // x = 0.75
                          {0.9f, 1.f}};        // beyond the approach distance: full speed
    for (const Case& k : cases) {
        SCOPED_TRACE(k.distance);
        RootMotionNavMeshAgent& c = Character();
        // The body starts facing +z and must turn 90 degrees. A high speed finishes that within
        // the five frames, so the angle no longer lowers the value.
        c.SetAngularSpeed(3600.f);
        ASSERT_TRUE(c.SetDestination({k.distance, 0.f, 0.f}));
        ctx_.Step(5);
        ASSERT_TRUE(c.Destination());
        EXPECT_NEAR(c.GetRemainingLinearDistance(RemainingDistanceType::WayPoint), k.distance, 0.01f);
        EXPECT_NEAR(Locomotion(), k.value, 0.01f);
        ctx_.engine().DestroyImmediate(c.gameObject());
    }
}

TEST_F(RootMotionNavMeshAgentTest, StopDistanceSettersAndTheApproachBelowStoppingError) {
    RootMotionNavMeshAgent& c = Character();
    // SetStopDistance sets both distances, while SetStoppingDistance below leaves the approach
    // distance alone.
    c.SetStopDistance(0.5f);
    EXPECT_FLOAT_EQ(c.StoppingDistance(), 0.5f);
    EXPECT_FLOAT_EQ(c.ApproachDistance(), 0.5f);

    c.SetApproachDistance(0.8f);
    c.SetStoppingDistance(1.f);
    c.SetAngularSpeed(3600.f);
    EXPECT_FLOAT_EQ(c.ApproachDistance(), 0.8f);
    platform::CaptureSink log;
    ASSERT_TRUE(c.SetDestination({8.f, 0.f, 0.f}));
    // The error is logged once per frame of the move: four frames, four errors. The two frames
    // after StopMoving add none.
    ctx_.Step(4);
    EXPECT_EQ(log.Count(LogLevel::Error, "must not be greater than approachDistance (0.8)"), 4);
    EXPECT_NEAR(Locomotion(), 1.f, 1e-3f);  // the values keep working
    c.StopMoving();
    ctx_.Step(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(RootMotionNavMeshAgentTest, ZeroFacingIsRefusedWithTrue) {
    RootMotionNavMeshAgent& c = Character();
    platform::CaptureSink log;
    Answers answers;
    // Only the horizontal part of a facing counts, and straight up has none. No turn starts, hence
    // the false return, yet the callback gets true because there is nothing to wait for.
    EXPECT_FALSE(c.SetForward({0.f, 1.f, 0.f}, false, answers.callback()));
    EXPECT_EQ(answers.values, std::vector<bool>{true});
    EXPECT_FALSE(c.TargetForward());
    EXPECT_EQ(log.Count(LogLevel::Error, "no horizontal facing"), 1);
}

TEST_F(RootMotionNavMeshAgentTest, TurnWhileMovingNeedsStopMoving) {
    RootMotionNavMeshAgent& c = Character();
    Answers move, refused, turn;
    ASSERT_TRUE(c.SetDestination({5.f, 0.f, 0.f}, move.callback()));
    platform::CaptureSink log;
    // Without the stop flag a running move wins: the turn is refused, and the move keeps its
    // destination and stays unanswered.
    EXPECT_FALSE(c.SetForward({1.f, 0.f, 0.f}, false, refused.callback()));
    EXPECT_EQ(refused.values, std::vector<bool>{false});
    EXPECT_EQ(log.Count(LogLevel::Error, "stopMoving"), 1);
    EXPECT_TRUE(c.Destination());
    EXPECT_TRUE(move.values.empty());

    // With the flag the move is ended first and gets false, being 5 units from its goal. The new
    // facing is stored with length 1, about (0.707, 0, 0.707).
    EXPECT_TRUE(c.SetForward({1.f, 0.f, 1.f}, true, turn.callback()));
    EXPECT_EQ(move.values, std::vector<bool>{false});
    EXPECT_FALSE(c.Destination());
    ASSERT_TRUE(c.TargetForward());
    EXPECT_TRUE(platform::Approximately(*c.TargetForward(), platform::Normalize(Vector3(1.f, 0.f, 1.f))));
}

TEST_F(RootMotionNavMeshAgentTest, TurnInPlaceEndsUnderOneDegreeOnce) {
    RootMotionNavMeshAgent& c = Character();
    c.SetAngularSpeed(90.f);
    Answers turn;
    // The height of 5 is dropped, which leaves +x, 90 degrees from the start. At 90 degrees per
    // second half a second covers about 45, and the further second is more than the rest needs.
    ASSERT_TRUE(c.SetForward({3.f, 5.f, 0.f}, false, turn.callback()));
    ctx_.StepSeconds(0.5);
    EXPECT_TRUE(turn.values.empty());
    EXPECT_NEAR(platform::Angle(c.transform().forward(), {1.f, 0.f, 0.f}), 45.f, 3.f);
    ctx_.StepSeconds(1.0);
    EXPECT_EQ(turn.values, std::vector<bool>{true});
    EXPECT_FALSE(c.TargetForward());
    EXPECT_LT(platform::Angle(c.transform().forward(), {1.f, 0.f, 0.f}), 1.f);
    EXPECT_FLOAT_EQ(Locomotion(), 0.f);
}

TEST_F(RootMotionNavMeshAgentTest, APendingTurnWaitsForTheEndOfAWalk) {
    RootMotionNavMeshAgent& c = Character({0.f, 0.f, 0.f}, 2.f);
    c.SetAngularSpeed(360.f);
    c.SetStoppingDistance(0.3f);
    Answers move, turn;
    // The turn is requested first and stays pending: the walk takes over the facing and the turn
    // resumes once the move has ended.
    ASSERT_TRUE(c.SetForward({0.f, 0.f, -1.f}, false, turn.callback()));
    ASSERT_TRUE(c.SetDestination({4.f, 0.f, 0.f}, move.callback()));
    ctx_.StepSeconds(0.5);
    // Walking: the body faces the way, not the requested facing.
    EXPECT_TRUE(move.values.empty());
    EXPECT_LT(platform::Angle(c.transform().forward(), {1.f, 0.f, 0.f}), 5.f);
    EXPECT_GT(c.transform().position().x, 0.3f);
    EXPECT_GT(Locomotion(), 0.5f);
    // Four units at a root speed of 2 take about two seconds at full pace. The rest leaves room
    // for slowing down near the goal and for the turn to -z afterwards.
    ctx_.StepSeconds(5.0);
    EXPECT_EQ(move.values, std::vector<bool>{true});
    EXPECT_EQ(turn.values, std::vector<bool>{true});
    EXPECT_LT(platform::Angle(c.transform().forward(), {0.f, 0.f, -1.f}), 1.f);
    // Arrival means coming within the stopping distance of 0.3, not standing on the point, so the
    // tolerance is slightly larger than that.
    EXPECT_NEAR(c.transform().position().x, 4.f, 0.35f);
    EXPECT_NEAR(c.transform().position().z, 0.f, 0.05f);
    EXPECT_NEAR(Locomotion(), 0.f, 1e-3f);
    // The agent was handed the body's position all along.
    EXPECT_LT(glm::distance(agent_->nextPosition(), c.transform().position()), 0.05f);
}

TEST_F(RootMotionNavMeshAgentTest, PathSkipsRefusedWayPointsAndArrivesAtItsEnd) {
    RootMotionNavMeshAgent& c = Character({0.f, 0.f, 0.f}, 2.f);
    c.SetAngularSpeed(720.f);
    c.SetStoppingDistance(0.3f);
    platform::CaptureSink log;
    Answers move;
    // The first and third points are off the mesh. The walk should go to (3, 0, 0) and then (3, 0,
    // 3), with one error for each skipped point.
    const std::vector<Vector3> path{{50.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {60.f, 0.f, 0.f}, {3.f, 0.f, 3.f}};
    c.SetPath(path, move.callback());
    EXPECT_EQ(log.Count(LogLevel::Error, "Agent refused way-point (50, 0, 0)"), 1);
    ASSERT_TRUE(c.Destination());
    EXPECT_NEAR(c.Destination()->x, 3.f, 1e-3f);
    ASSERT_EQ(c.MovingPath().size(), 2u);
    // The distance to the path's end is the straight line from the body, about 4.24 here, not the
    // 6 units along the way-points.
    EXPECT_NEAR(c.GetRemainingLinearDistance(RemainingDistanceType::PathEnd),
                glm::length(Vector3(3.f, 0.f, 3.f)), 0.02f);

    ctx_.StepSeconds(6.0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Agent refused way-point (60, 0, 0)"), 1);
    EXPECT_EQ(move.values, std::vector<bool>{true});
    EXPECT_FALSE(c.Destination());
    EXPECT_TRUE(c.MovingPath().empty());
    EXPECT_LT(glm::distance(c.transform().position(), Vector3(3.f, 0.f, 3.f)), 0.35f);
    // Without a move the remaining distance is 0, so a caller cannot tell from it alone whether a
    // goal was reached.
    EXPECT_FLOAT_EQ(c.GetRemainingLinearSqrDistance(RemainingDistanceType::PathEnd), 0.f);
}

TEST_F(RootMotionNavMeshAgentTest, PathOfRefusedPointsAnswersFalse) {
    RootMotionNavMeshAgent& c = Character();
    platform::CaptureSink log;
    Answers move;
    const Vector3 path[] = {{50.f, 0.f, 0.f}, {60.f, 0.f, 0.f}};
    // Both points are tried and refused within this call. Each logs its own error, one more covers
    // the whole path, and the callback gets a single false.
    c.SetPath(path, move.callback());
    EXPECT_EQ(move.values, std::vector<bool>{false});
    EXPECT_FALSE(c.Destination());
    EXPECT_EQ(log.Count(LogLevel::Error, "refused way-point"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "No way-point of this path could be reached."), 1);
}

TEST_F(RootMotionNavMeshAgentTest, WithoutStoppingDistanceAMoveNeverEndsByArrival) {
    RootMotionNavMeshAgent& c = Character({0.f, 0.f, 0.f}, 2.f);
    c.SetAngularSpeed(720.f);
    Answers move;
    ASSERT_TRUE(c.SetDestination({2.f, 0.f, 0.f}, move.callback()));
    // Four seconds at a root speed of 2 are enough to cover 2 units, but with a stopping distance
    // of 0 no position counts as arrived, and the move stays open.
    ctx_.StepSeconds(4.0);
    EXPECT_TRUE(move.values.empty());
    EXPECT_TRUE(c.Destination());
    c.SetEnabled(false);
    // Disabling the component ends the move and answers it once. The value is not checked, as it
    // depends on where the body happens to be.
    EXPECT_EQ(move.values.size(), 1u);
    EXPECT_FALSE(c.Destination());
}

TEST_F(RootMotionNavMeshAgentTest, RemainingDistanceKinds) {
    RootMotionNavMeshAgent& c = Character();
    EXPECT_FLOAT_EQ(c.GetRemainingLinearSqrDistance(RemainingDistanceType::SteeringPoint), 0.f);
    const Vector3 path[] = {{2.f, 0.f, 0.f}, {2.f, 0.f, 4.f}};
    c.SetPath(path);
    ctx_.Step(2);
    EXPECT_NEAR(c.GetRemainingLinearSqrDistance(RemainingDistanceType::WayPoint), 4.f, 0.05f);
    // Squared distances from the origin: the way-point gives 2 x 2 = 4 and the path's end 2 x 2 +
    // 4 x 4 = 20. Nothing lies between the body and the first way-point, so the steering point
    // gives 4 as well.
    EXPECT_NEAR(c.GetRemainingLinearSqrDistance(RemainingDistanceType::PathEnd), 20.f, 0.1f);
    EXPECT_NEAR(c.GetRemainingLinearSqrDistance(RemainingDistanceType::SteeringPoint), 4.f, 0.05f);
    // A value outside the enum ends the process. The death test runs the call in a child process,
    // so this one carries on.
    EXPECT_DEATH(c.GetRemainingLinearSqrDistance(static_cast<RemainingDistanceType>(7)),
                 "distanceType: no distance kind 7");
}

TEST_F(RootMotionNavMeshAgentTest, MoveCharacterOntoTheMesh) {
    RootMotionNavMeshAgent& c = Character();
    ctx_.Step();
    // A refused placement leaves the body where it was.
    EXPECT_FALSE(c.MoveCharacter({0.f, 3.f, 0.f}, true));  // further than 0.5 from the mesh
    EXPECT_NEAR(c.transform().position().y, 0.f, 0.05f);

    Answers move;
    ASSERT_TRUE(c.SetDestination({6.f, 0.f, 6.f}, move.callback()));
    // A height of 0.2 is near enough, and the body is put down on the mesh. The false argument
    // keeps the move, which is not answered and continues from the new place.
    ASSERT_TRUE(c.MoveCharacter({-3.f, 0.2f, 1.f}, false));
    EXPECT_NEAR(c.transform().position().x, -3.f, 0.01f);
    EXPECT_NEAR(c.transform().position().y, 0.f, 0.05f);
    EXPECT_TRUE(move.values.empty());
    ctx_.Step(2);
    EXPECT_TRUE(agent_->hasPath());  // asked again from the new place
    EXPECT_LT(glm::distance(agent_->nextPosition(), c.transform().position()), 0.05f);

    // The true argument ends the move as well. From (1, 0, 1) the goal is still about 7 units
    // away, so the answer is false.
    ASSERT_TRUE(c.MoveCharacter({1.f, 0.f, 1.f}, true));
    EXPECT_EQ(move.values, std::vector<bool>{false});
    EXPECT_FALSE(c.Destination());
}

TEST_F(RootMotionNavMeshAgentTest, DeadCharacterIsNotDrivenAndTakesTheAnimationsPose) {
    RootMotionNavMeshAgent& c = Character({0.f, 0.f, 0.f}, 1.f);
    ASSERT_TRUE(c.SetDestination({5.f, 0.f, 0.f}));
    ctx_.Step(2);
    c.SetIsLife(false);
    EXPECT_FALSE(agent_->enabled());
    // The height of 0.4 is off the mesh. A living character would be held to the mesh's height, so
    // keeping it shows that the agent no longer has a say.
    c.transform().SetPosition({1.f, 0.4f, 1.f});
    const float value = Locomotion();
    ctx_.Step(3);
    EXPECT_FLOAT_EQ(Locomotion(), value);          // no smoothing any more
    EXPECT_GT(c.transform().position().y, 0.39f);  // the animation's height, not the mesh's

    // Reviving turns the agent on again, and it accepts a destination at once, without a frame in
    // between.
    c.SetIsLife(true);
    EXPECT_TRUE(agent_->enabled());
    EXPECT_TRUE(c.SetDestination({-5.f, 0.f, 0.f}));
}

}  // namespace
}  // namespace game
