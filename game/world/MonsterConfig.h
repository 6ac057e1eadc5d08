#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/world/MonsterKind.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace game {

class Monster;

/// One row of the monster table: a kind of monster, its numbers, its looks and its template.
struct MonsterConfig {
    /// Identifier of the kind; also what a box slot stores.
    std::string ID;
    /// Portrait in the box bar.
    std::shared_ptr<const platform::Sprite> headIma;
    /// Tint of the box and of its bar icon.
    platform::Color color = platform::Color::White();
    /// Hit points at start. [Limit: 1..kMaxLifeNum]
    std::int32_t lifeNum = 1;
    static constexpr std::int32_t kMaxLifeNum = 1'000'000;
    /// Damage of one hit (doubled on the player's side, which the limit leaves room for).
    /// [Limit: 0..kMaxPower]
    std::int32_t power = 1;
    static constexpr std::int32_t kMaxPower = 1'000'000;
    /// Time between attacks. [Units: s] [Limit: 0..kMaxAttackCooldown]
    float atkCD = 1.f;
    static constexpr float kMaxAttackCooldown = 60.f;
    /// The monster made on the field (a template owned by Matter).
    const Monster* monster = nullptr;
    MonsterKind kind = MonsterKind::Pocket;
};

}  // namespace game
