#include "platform/render/MeshRenderer.h"

#include <stdexcept>

#include "platform/core/GameObject.h"

namespace platform {

Material& MeshRenderer::material() {
    if (materials.empty())
        throw std::out_of_range("MeshRenderer on '" + gameObject().name() + "' has no material");
    return materials.front();
}

}  // namespace platform
