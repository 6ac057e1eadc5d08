#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"

namespace game::test {

/// A flat 30 × 30 ground, top at height 0, baked for navigation and solid for rays, and
/// characters made of an animator, a navigation agent and the component under test. The
/// animator's one state moves the body forward at `rootSpeed` m/s times one of its floats,
/// "MotionSpeed" or "Speed" (0: the animation never moves the body).
class RootMotionTestLevel : public ::testing::Test {
protected:
    static constexpr const char* kLocomotionParam = "MotionSpeed";
    static constexpr const char* kNavParam = "Speed";

    RootMotionTestLevel() {
        platform::GameObject& ground = platform::GameObject::Create("Ground");
        ground.transform().SetPosition({0.f, -0.5f, 0.f});
        ground.AddComponent<platform::NavMeshSource>().SetBox(platform::axis::zero, {30.f, 1.f, 30.f});
        ground.AddComponent<platform::BoxCollider>().SetSize({30.f, 1.f, 30.f});
        built_ = ctx_.engine().System<platform::NavigationWorld>().Build().ok();
    }

    static std::shared_ptr<const platform::AnimatorController> Controller(
        float rootSpeed, const char* rootParam = kLocomotionParam) {
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddFloat(kLocomotionParam);
        controller->AddFloat(kNavParam);
        const int walk =
            controller->AddState("Walk", std::make_shared<platform::AnimationClip>("Walk", 1.f, true));
        controller->SetRootMotion(walk, rootSpeed, rootParam);
        return controller;
    }

    /// A character at `position` facing +z; T is added last so that it finds the others.
    template <class T>
    T& MakeCharacter(const platform::Vector3& position, float rootSpeed,
                     const char* rootParam = kLocomotionParam) {
        platform::GameObject& body = platform::GameObject::Create("Character");
        body.transform().SetPosition(position);
        animator_ = &body.AddComponent<platform::Animator>(Controller(rootSpeed, rootParam));
        agent_ = &body.AddComponent<platform::NavMeshAgent>();
        return body.AddComponent<T>();
    }

    platform::SceneTestContext ctx_;
    platform::Animator* animator_ = nullptr;
    platform::NavMeshAgent* agent_ = nullptr;
    bool built_ = false;
};

}  // namespace game::test
