/*
 * Hands out the first material by reference, so edits through it change this renderer's own list.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/base/Assert.h"
#include "platform/core/GameObject.h"

namespace platform {

Material& MeshRenderer::material() {
    PLATFORM_ASSERT(!materials.empty(), "MeshRenderer on '" + gameObject().name() + "' has no material");
    return materials.front();
}

}  // namespace platform
