#pragma once

#include <memory>

#include "platform/core/GameObject.h"

namespace game {

class GameManager;
class Player;

/// Builds the first-person hand as an editor would have laid it out: the player object with
/// its view, main camera, animated hand, beam effect and beam sound; and the box template.
class HandBuilder {
public:
    /// Height of the view above the player's feet. [Units: m]
    static constexpr float kViewHeight = 1.5f;
    /// Time into the throw clip at which the box leaves the hand. [Units: s]
    static constexpr float kReleaseTime = 0.25f;

    /// The player object at the scene root: viewNode 1.5 m up with the main camera (tagged
    /// "MainCamera", field of view 75) under it, the hand holding boxNode in front of the
    /// camera, the beam effect and its sound. Sets gm.player and gm.mainCam.
    static Player& BuildPlayer(GameManager& gm);
    /// The box template: a two-material model (the second one tinted) in a shake node with a
    /// node for the miniature, a rigid body of mass 1 with a little drag and a box collider,
    /// on the default layer, held (kinematic, collider off).
    static std::unique_ptr<platform::GameObject> BuildBoxTemplate();
};

}  // namespace game
