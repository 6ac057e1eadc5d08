#pragma once

#include <string>

#include "platform/math/Color.h"

namespace platform {

/// How a renderer colours one sub-mesh. Each renderer owns its materials, so tinting one
/// object's material changes no other object.
struct Material {
    std::string name;
    Color color = Color::White();
};

}  // namespace platform
