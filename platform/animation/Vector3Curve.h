#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace platform {

/// A 3-vector keyed over time, read by linear interpolation between keys and held at the
/// first and last key outside them.
class Vector3Curve {
public:
    struct Key {
        /// [Units: s]
        float time;
        Vector3 value;
    };

    /// Keys stay sorted by time; a key at the time of another replaces it.
    void AddKey(float time, const Vector3& value);
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }
    /// [Limit: not empty]
    Vector3 Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace platform
