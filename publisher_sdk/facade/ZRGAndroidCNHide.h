#pragma once

#include "platform/core/Behaviour.h"

namespace zrg {

/// Put on scene objects (buttons, panels) that are to appear only on the Google Play channel:
/// when its object is created it asks the facade for the channel once and shows the object on
/// that channel, hiding it on every other.
class ZRGAndroidCNHide final : public platform::Behaviour {
public:
    // See Behaviour::Awake.
    void Awake() override;
};

}  // namespace zrg
