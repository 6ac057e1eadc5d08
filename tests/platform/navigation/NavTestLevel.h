#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"

namespace platform::test {

/// A 20 × 20 ground with its top at height 0 and a wall 8 m wide, 1 m thick and 2 m high
/// across the middle (x from -4 to 4, z from -0.5 to 0.5), baked for agents of radius 0.5.
class NavTestLevel : public ::testing::Test {
protected:
    NavTestLevel() {
        GameObject& ground = GameObject::Create("Ground");
        ground.AddComponent<NavMeshSource>().SetBox({0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
        wall_ = &GameObject::Create("Wall");
        wall_->transform().SetPosition({0.f, 1.f, 0.f});
        wall_->AddComponent<NavMeshObstacle>().SetBox(axis::zero, {8.f, 2.f, 1.f});
        built_ = world().Build().ok();
    }

    NavigationWorld& world() { return ctx_.engine().System<NavigationWorld>(); }

    NavMeshAgent& MakeAgent(const Vector3& position, const char* name = "Agent") {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }

    /// Inside the wall, or closer to it than an agent's radius less a little slack.
    static bool TouchesWall(const Vector3& p) { return std::abs(p.x) < 4.3f && std::abs(p.z) < 0.8f; }

    SceneTestContext ctx_;
    GameObject* wall_ = nullptr;
    bool built_ = false;
};

}  // namespace platform::test
