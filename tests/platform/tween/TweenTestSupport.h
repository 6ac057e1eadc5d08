/*
 * Compares two vectors axis by axis, so a failure names the component; the tolerance bounds each
 * axis, not the distance.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/math/Vector.h"

namespace platform {

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace platform
