#pragma once

// Putting a monster under the capture beam's aim in the game's scene.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/screens/GameUI.h"
#include "game/screens/ScreenSet.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "game/world/Map.h"
#include "game/world/Matter.h"
#include "game/world/Monster.h"
#include "game/world/Player.h"
#include "platform/core/LayerMask.h"
#include "platform/core/ObjectCloner.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace game::test {

/// Where a ray straight down through `point` meets the ground layer.
inline platform::RaycastHit GroundHit(const platform::Vector3& point) {
    platform::RaycastHit hit;
    EXPECT_TRUE(platform::Physics::Raycast({point + platform::Vector3(0.f, 50.f, 0.f), {0.f, -1.f, 0.f}}, hit,
                                           platform::mathf::kInfinity,
                                           platform::LayerMask::GetMask({texts::groundTag})));
    return hit;
}

/// Tilts the view 15 degrees down and puts a monster of row `id` on the ground where the aim
/// ray meets its middle; `side` as Monster::SetConfig takes it. The monster stands still
/// (its behaviour is off), so that the aim stays on it.
inline Monster& MonsterUnderAim(const std::string& id, std::int32_t side) {
    GameManager& gm = *GameSet::instance().gameManager;
    Player& player = *gm.player;
    player.DealDrag({0.f, -150.f});
    const platform::Vector3 aim = ScreenSet::Of(gm).gameUI->starUI->position();
    const platform::Ray ray = platform::Camera::main()->ScreenPointToRay({aim.x, aim.y, 0.f});
    const float groundY = GroundHit(player.transform().position()).point.y;
    const platform::Vector3 p =
        ray.origin + ray.direction * ((groundY + 0.6f - ray.origin.y) / ray.direction.y);
    const MonsterConfig& row = *GameSet::instance().matter->GetMonsterData(id);
    Map& map = *gm.nowMap;
    Monster& m = *platform::Instantiate(row.monster->gameObject(), {p.x, groundY, p.z},
                                        platform::rotation::identity, map.monsterNode.get())
                      .GetComponent<Monster>();
    if (side < 0)
        map.AddEnemyMonster(m);
    else
        map.AddPlayerMonster(m);
    m.SetConfig(row, side);
    m.SetEnabled(false);
    return m;
}

}  // namespace game::test
