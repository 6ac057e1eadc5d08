#pragma once

#include "platform/core/Behaviour.h"

namespace game {

/// Destroys its own object `time` seconds of game time after the object is created.
class AutoDestroy : public platform::Behaviour {
public:
    /// Seconds from creation to destruction; set on the template. [Limit: >= 0]
    float time = 0.f;

    void Awake() override;
};

}  // namespace game
