#include "platform/tween/PolylinePath.h"

#include <algorithm>

namespace platform {

PolylinePath::PolylinePath(std::vector<Vector3> points) : points_(std::move(points)) {
    distances_.reserve(points_.size());
    float sum = 0.f;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) sum += glm::distance(points_[i - 1], points_[i]);
        distances_.push_back(sum);
    }
}

Vector3 PolylinePath::PointAt(float fraction) const {
    if (points_.empty()) return axis::zero;
    const float total = length();
    if (total <= 0.f) return points_.front();
    const float d = std::clamp(fraction, 0.f, 1.f) * total;
    // The first point whose distance reaches d ends the segment that holds d; zero-length
    // segments are skipped because upper_bound looks past equal distances.
    const auto end = std::upper_bound(distances_.begin(), distances_.end(), d);
    if (end == distances_.end()) return points_.back();
    const auto i = static_cast<std::size_t>(end - distances_.begin());
    const float span = distances_[i] - distances_[i - 1];
    return glm::mix(points_[i - 1], points_[i], (d - distances_[i - 1]) / span);
}

}  // namespace platform
