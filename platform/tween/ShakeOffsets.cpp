/*
 * Fills the list of shake offsets from a chain of random unit directions, each made from the one
 * before by SwingBack. Strength and fade scale only the stored offset, so the chain itself stays
 * at unit length.
 */
#include "platform/tween/ShakeOffsets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace platform {
namespace {

// Uniform over the unit sphere.
Vector3 RandomDirection(Random& random) {
    // An even z with an even angle spreads points evenly over the sphere.
    const float z = random.Range(-1.f, 1.f);
    const float a = random.Range(0.f, 2.f * mathf::kPi);
    // Rounding could take 1 - z * z below zero, and the root would be NaN.
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// The opposite of `direction`, tilted by up to `randomness` degrees about a random axis
// across it.
Vector3 SwingBack(const Vector3& direction, float randomness, Random& random) {
    Vector3 across = Normalize(glm::cross(direction, RandomDirection(random)));
    // A random direction parallel to `direction` leaves no axis; up serves when `direction` lies
    // along right as well.
    if (across == axis::zero) across = Normalize(glm::cross(direction, axis::right));
    if (across == axis::zero) across = axis::up;
    const float tilt = random.Range(-randomness, randomness);
    return Normalize(rotation::AngleAxis(tilt, across) * -direction);
}

}  // namespace

void MakeShakeOffsets(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                      Random& random, std::vector<Vector3>& offsets) {
    // The fraction is cut off: vibrato 10 for 0.55 s gives 5 swings. The minimum of 2 also keeps
    // the fade's divisor above zero.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    offsets.assign(static_cast<std::size_t>(swings), axis::zero);
    Vector3 direction = RandomDirection(random);
    for (int i = 0; i + 1 < swings; ++i) {
        if (i > 0) direction = SwingBack(direction, randomness, random);
        // Five swings fade by 1, 0.75, 0.5 and 0.25; the fifth keeps its zero from assign.
        const float fade =
            fadeOut ? static_cast<float>(swings - 1 - i) / static_cast<float>(swings - 1) : 1.f;
        offsets[static_cast<std::size_t>(i)] = direction * strength * fade;
    }
}

}  // namespace platform
