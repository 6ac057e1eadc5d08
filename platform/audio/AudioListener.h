#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

/// The ears of the scene: without a running listener the mix is silent. One is expected; the
/// first one running is used.
class AudioListener final : public Behaviour {
public:
    /// Gain over everything heard. [Limit: 0 to 1]
    float volume = 1.f;

    // See Behaviour::OnEnable
    void OnEnable() override;
    // See Behaviour::OnDisable
    void OnDisable() override;
};

}  // namespace platform
