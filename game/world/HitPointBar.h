#pragma once

#include "platform/core/Behaviour.h"

namespace game {

/// A monster's hit-point bar as the monster drives it; the screens draw it.
class HitPointBar : public platform::Behaviour {
public:
    /// Full bars, coloured for the monster's side.
    virtual void SetUIState(bool isEnemy) = 0;
    /// Shows the share of hit points left. [Limit: 0..1]
    virtual void SetUIState(float v) = 0;
};

}  // namespace game
