#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace game {

/// An on-screen frames-per-second counter in the top-right corner, refreshed every half
/// second of real time.
class GameFps final : public platform::Behaviour {
public:
    /// Real time between refreshes of the shown value. [Units: s]
    static constexpr float updateInterval = 0.5f;

    /// Real time since start-up at which the value is next refreshed; it advances by
    /// updateInterval from its previous value, so after a stall it catches up over several
    /// frames. [Units: s]
    float nextUpdateTime = 0.5f;
    /// The value shown. [Units: frames / s]
    std::int32_t fps = 0;
    /// Frames counted since the last refresh.
    float frameCount = 0.f;

    // See Behaviour
    void Update() override;
    void OnGUI() override;
};

}  // namespace game
