#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/content/GameScene.h"
#include "game/world/Box.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "game/world/Map.h"
#include "game/world/Monster.h"
#include "game/world/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/storage/DataFolders.h"
#include "tests/game/world/AimedMonster.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace game::test {

/// The game's scene with a level started: the hand holds slot 0's box, the first part's
/// enemies stand on the map. Records go to a temporary folder.
class HandScene : public ::testing::Test {
protected:
    static constexpr const char* kPocketID = "slime";
    static constexpr const char* kEnemyKindID = "brute";

    HandScene() {
        platform::DataFolders::SetPersistentDataFolder(folder_.Path());
        GameScene::Build();
        ctx_.Step();
        gm().StartGame();
        ctx_.Step();
    }
    ~HandScene() override { platform::DataFolders::SetPersistentDataFolder({}); }

    GameSet& set() { return GameSet::instance(); }
    GameManager& gm() { return *set().gameManager; }
    Player& player() { return *gm().player; }
    Map& map() { return *gm().nowMap; }
    Box& held() { return *player().usingBox; }
    platform::Camera& camera() { return *gm().mainCam->gameObject().GetComponent<platform::Camera>(); }
    const MonsterConfig& Row(const std::string& id) { return *set().matter->GetMonsterData(id); }

    static platform::Vector3 GroundUnder(const platform::Vector3& point) { return GroundHit(point).point; }
    /// The map's ground object.
    static platform::GameObject& Ground(const platform::Vector3& near) {
        return GroundHit(near).collider->gameObject();
    }

    /// A box of the monster in the hand, from slot 0.
    Box& HoldFilled(const std::string& id = kPocketID) {
        player().TakeBox(id, 0);
        return held();
    }
    /// Throws the held box straight up with gravity off: it touches nothing.
    Box& ThrowIntoTheVoid() {
        Box& box = held();
        box.rg->SetUseGravity(false);
        box.ThrowIt({0.f, 1.f, 0.f});
        return box;
    }
    /// An untagged wall `distance` ahead of the view, across its line.
    platform::GameObject& WallAhead(float distance) {
        const platform::Transform& view = *player().viewNode;
        platform::GameObject& wall = platform::GameObject::Create("TestWall");
        wall.transform().SetPosition(view.position() + view.forward() * distance);
        wall.transform().SetRotation(view.rotation());
        wall.AddComponent<platform::BoxCollider>().SetSize({6.f, 6.f, 0.5f});
        return wall;
    }
    /// Whether the shake node's scale changes over the next frames.
    bool Shakes(Box& box) {
        const platform::Vector3 first = box.shakeNode->localScale();
        bool changed = false;
        for (int i = 0; i < 6; ++i) {
            ctx_.Step();
            changed |= box.shakeNode->localScale() != first;
        }
        return changed;
    }
    bool InHand(const Box& box) { return box.transform().parent() == player().boxNode.get(); }

    platform::testing_support::TemporaryFolder folder_;
    platform::SceneTestContext ctx_;
};

}  // namespace game::test
