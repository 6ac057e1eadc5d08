#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace platform {

/// Draws the object's MeshFilter mesh: sub-mesh i with materials[i]. The enabled switch hides
/// it.
class MeshRenderer final : public Behaviour {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::vector<Material> materials_) : materials(std::move(materials_)) {}

    /// The first material. [Limit: at least one material]
    Material& material();

    std::vector<Material> materials;
};

}  // namespace platform
