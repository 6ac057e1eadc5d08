#pragma once

#include "platform/math/Matrix4x4.h"

namespace platform {

class Mesh;

/// One part of Mesh::CombineMeshes: a mesh and the matrix that places it in the combined
/// mesh's space. The mesh is only read during the call.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform{1.f};
};

}  // namespace platform
