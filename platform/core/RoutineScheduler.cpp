/*
 * Steps routines and keeps those still waiting in a list, each with the earliest frame and time
 * for its next step. Starting runs one step at once; resuming walks the list by index. Entries are
 * only marked as stopped during that walk and are erased after it, so indices stay valid while
 * steps call back into the scheduler.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"

namespace platform {

std::optional<RoutineScheduler::Wait> RoutineScheduler::Advance(Routine& routine, int frame, double time) {
    if (!routine.MoveNext()) {
        routine.Dispose();
        return std::nullopt;
    }
    const auto* seconds = dynamic_cast<const WaitForSeconds*>(routine.Current());
    // With a 0.5 s wait, a step in frame 10 at time 2.0 resumes no earlier than frame 11 and time
    // 2.5. Anything else gets time 0.0, leaving the frame to decide.
    return Wait{frame + 1, seconds ? time + seconds->seconds() : 0.0};
}

void RoutineScheduler::Start(Behaviour& host, std::unique_ptr<Routine> routine, int frame, double time) {
    if (auto wait = Advance(*routine, frame, time))
        entries_.push_back(Entry{Ref<Behaviour>(&host), std::move(routine), *wait});
}

void RoutineScheduler::StopAll(const Behaviour& host) {
    for (Entry& e : entries_)
        if (e.host == &host) e.stopped = true;
    if (!resuming_) std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

void RoutineScheduler::Resume(int frame, double time) {
    resuming_ = true;
    // The count is taken once, so routines appended by a step are not reached in this pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        Behaviour* host = entries_[i].host.get();
        if (!host || !host->isActiveAndEnabled()) {
            entries_[i].stopped = true;
            continue;
        }
        if (frame < entries_[i].wait.frame || time < entries_[i].wait.time) continue;
        // A step may start routines (growing the list, so no reference is held across it)
        // or stop this one.
        std::unique_ptr<Routine> routine = std::move(entries_[i].routine);
        const std::optional<Wait> wait = Advance(*routine, frame, time);
        Entry& e = entries_[i];
        e.routine = std::move(routine);
        // The stopped flag is not cleared here: if the step stopped its own host's routines, the
        // entry is still swept below.
        if (wait)
            e.wait = *wait;
        else
            e.stopped = true;
    }
    resuming_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

}  // namespace platform
