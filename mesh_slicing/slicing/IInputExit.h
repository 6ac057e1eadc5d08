#pragma once
// One of the slicer's pointer-input receiver interfaces.

#include "platform/math/Vector.h"

namespace slicing {

/// Receives a pointer position. [Units: screen pixels]
class IInputExit {
public:
    virtual ~IInputExit() = default;
    virtual void OnInputExit(const platform::Vector3& pos) = 0;
};

}  // namespace slicing
