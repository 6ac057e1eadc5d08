#pragma once

namespace platform {

/// What a routine waits on between two steps. A null current value means one frame.
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
};

/// Waits a number of seconds of game time. Read-only once made, so many routines may wait
/// on one instance.
class WaitForSeconds final : public YieldInstruction {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }

private:
    float seconds_;
};

/// A resumable step function hosted by a behaviour (see Behaviour::StartCoroutine).
class Routine {
public:
    virtual ~Routine() = default;
    /// Runs one step; false when the routine has ended.
    virtual bool MoveNext() = 0;
    /// What the last step waits on; nullptr is one frame.
    virtual const YieldInstruction* Current() const = 0;
    virtual void Reset() = 0;
    virtual void Dispose() {}
};

}  // namespace platform
