/*
 * Stores only centre and size; the corners are computed on each call, and SetMinMax converts
 * corners back.
 */
#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// An axis-aligned box given by its centre and size.
struct Bounds {
    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size_) : center(center_), size(size_) {}

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    void SetMinMax(const Vector3& mn, const Vector3& mx) {
        center = (mn + mx) * 0.5f;
        size = mx - mn;
    }
    // Both corners are computed before SetMinMax writes. From centre 0 and size 2, x = 3 gives -1
    // to 3: centre 1, size 4. A default box is a point at the origin, which stays included.
    void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }

    Vector3 center{0.f};
    Vector3 size{0.f};
};

}  // namespace platform
