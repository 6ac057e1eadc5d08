#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

/// Places the active children of its object in a row, left to right in child order, each
/// keeping its size and centred on the container's vertical middle. Runs in the canvas layout
/// pass, so children made or destroyed in a frame are placed by the next pass.
class HorizontalLayout final : public Behaviour {
public:
    /// Gap between neighbours. [Units: parent units] [Limit: >= 0]
    float spacing = 0.f;
    /// Gap between the container's left edge and the first child. [Units: parent units]
    float paddingLeft = 0.f;

    /// Places the children now.
    void Arrange();
};

}  // namespace platform
