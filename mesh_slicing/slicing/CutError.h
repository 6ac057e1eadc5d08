#pragma once
// The slicer's own failure of a cut.

#include <stdexcept>

namespace slicing {

/// A cut that cannot be made from what the scene holds (a record not read yet, too few points
/// for a cap). The stroke input catches it, drops the stroke and leaves the object whole.
class CutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace slicing
