#pragma once

#include <atomic>
#include <cstdint>

#include "platform/base/ProcessState.h"

namespace zrg {

/// Process-wide switches of the bridge.
class StaticOtherConfig {
public:
    /// Whether the bridge's debug and warning lines are written. Listener threads read it while
    /// the main thread may change it, hence atomic; a change may reach another thread's message
    /// one message late.
    static inline std::atomic<bool> IsLogEnable{true};
    /// Level at which the review prompt is due on the first login; -1 = never a real level.
    static inline std::int32_t FirstLoginReviewLevel = -1;
    /// Level at which the review prompt is due on the second and later logins; -1 = never.
    static inline std::int32_t LaterLoginReviewLevel = -1;

private:
    static inline const bool resets_ = platform::ProcessState::OnReset([] {
        IsLogEnable = true;
        FirstLoginReviewLevel = LaterLoginReviewLevel = -1;
    });
};

}  // namespace zrg
