#pragma once

#include <memory>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"

namespace game {

/// Builds a monster template from primitives: a capsule body, a head and eyes in the kind's
/// colour and size, a navigation agent, a collider tagged texts::monsterTag, a point for its
/// hit-point bar, and an animator whose attack clip raises the event that reaches
/// aniState::Call.
class MonsterBuilder {
public:
    /// Walking speed of every monster. [Units: m/s]
    static constexpr float kSpeed = 2.f;
    /// Agents steer apart from neighbours within eight radii: this small a radius lets two
    /// fighters stand within attack reach. [Units: m]
    static constexpr float kAgentRadius = 0.08f;
    /// Time into the attack clip at which the hit lands. [Units: s]
    static constexpr float kHitTime = 0.3f;

    /// The range of a model's scale. [Limit: kMinSize..kMaxSize]
    static constexpr float kMinSize = 0.05f;
    static constexpr float kMaxSize = 10.f;

    /// `size` scales the model. [Limit: kMinSize..kMaxSize]
    static std::unique_ptr<platform::GameObject> Build(const std::string& id, const platform::Color& color,
                                                       float size);
    /// The state machine every monster runs: idle, walk, attack, die and cheer.
    static std::shared_ptr<const platform::AnimatorController> Controller();
};

}  // namespace game
