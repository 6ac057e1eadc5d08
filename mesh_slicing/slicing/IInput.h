#pragma once
// One of the slicer's pointer-input receiver interfaces.

#include "platform/math/Vector.h"

namespace slicing {

/// Receives a pointer position. [Units: screen pixels]
class IInput {
public:
    virtual ~IInput() = default;
    virtual void OnInput(const platform::Vector3& pos) = 0;
};

}  // namespace slicing
