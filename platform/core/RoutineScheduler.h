#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class Behaviour;

/// Resumes the routines of running behaviours: after one frame, or once a seconds wait of
/// game time has passed. A host that stops running or is destroyed drops its routines.
class RoutineScheduler {
public:
    /// Runs the routine's first step now, then keeps it if it waits.
    void Start(Behaviour& host, std::unique_ptr<Routine> routine, int frame, double time);
    void StopAll(const Behaviour& host);
    /// Resumes every routine whose wait is over (routines started during this call wait).
    void Resume(int frame, double time);
    std::size_t size() const { return entries_.size(); }

private:
    struct Wait {
        int frame = 0;    // resumes in this frame or later
        double time = 0;  // and at this game time or later
    };
    struct Entry {
        Ref<Behaviour> host;
        std::unique_ptr<Routine> routine;
        Wait wait;
        bool stopped = false;
    };

    /// Runs one step and reads what it waits on; nothing when the routine has ended.
    static std::optional<Wait> Advance(Routine& routine, int frame, double time);

    std::vector<Entry> entries_;
    bool resuming_ = false;
};

}  // namespace platform
