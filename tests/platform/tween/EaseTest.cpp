/*
 * Pins the easing curves at both ends of the unit interval, samples them in between, and compares
 * their values at a quarter, where the in, out and in-out forms of a curve differ.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic}) {
        EXPECT_FLOAT_EQ(EaseValue(e, 0.f), 0.f);
        EXPECT_FLOAT_EQ(EaseValue(e, 1.f), 1.f);
        float last = 0.f;
        // Equal neighbours pass but a dip fails, so a curve that overshoots 1 and comes back does
        // not belong in this list.
        for (int i = 1; i <= 20; ++i) {
            const float v = EaseValue(e, static_cast<float>(i) / 20.f);
            EXPECT_GE(v, last);
            last = v;
        }
    }
}

TEST(Ease, ValuesAtAQuarter) {
    // With x = 0.25, the out forms mirror the in forms: OutQuad is 1 - 0.75 * 0.75 = 0.4375, and
    // InOutQuad is 2 * 0.0625 = 0.125.
    const struct {
        Ease ease;
        float expected;
    } cases[] = {{Ease::Linear, 0.25f},      {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},
                 {Ease::InOutQuad, 0.125f},  {Ease::InCubic, 0.015625f}, {Ease::OutCubic, 0.578125f},
                 {Ease::InOutCubic, 0.0625f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(EaseValue(c.ease, 0.25f), c.expected);
}

}  // namespace
}  // namespace platform
