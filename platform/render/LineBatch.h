#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"

namespace platform {

/// One vertex of a recorded line, in the space of its batch's matrices.
struct LineVertex {
    Vector3 position{0.f};
    Color color = Color::White();
};

/// The lines of one GL::Begin(GL::LINES) ... GL::End(): vertices 2k and 2k + 1 are the ends of
/// segment k; the matrices are those in force at Begin.
struct LineBatch {
    Matrix4x4 projection{1.f};
    Matrix4x4 modelView{1.f};
    std::vector<LineVertex> vertices;
};

}  // namespace platform
