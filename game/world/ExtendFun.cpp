/*
 * Implements delayed calls as small state-machine routines that a host component runs, plus
 * helpers for parenting and copying objects. The DelayDo functions wrap an action in a routine and
 * start it on the host; the DelayIE functions return the routine unstarted. Routines that wait in
 * seconds draw their wait objects from one shared cache, which is emptied on a process reset.
 */
#include "game/world/ExtendFun.h"

#include "platform/base/Assert.h"

#include "platform/base/ProcessState.h"

namespace game {
namespace {

using platform::Routine;
using platform::YieldInstruction;

// Waits on the shared wait object of its delay, then runs its action once.
class DelaySecondRoutine final : public Routine {
public:
    DelaySecondRoutine(float delay, ExtendFun::Action action) : delay_(delay), action_(std::move(action)) {}

    bool MoveNext() override {
        switch (state_) {
            case State::NotStarted:
                state_ = State::Waiting;
                // The wait is looked up at the first step, not at construction, so an unstarted
                // routine adds nothing to the cache.
                current_ = &ExtendFun::WaitFor(delay_);
                return true;
            case State::Waiting:
                // The state changes before the action runs, so a further step cannot run it twice.
                // An empty action is skipped.
                state_ = State::Finished;
                if (action_) action_();
                return false;
            case State::Finished: return false;
        }
        return false;
    }
    const YieldInstruction* Current() const override { return current_; }
    void Reset() override { PLATFORM_ASSERT(false, "Reset is not supported by a delayed call"); }

private:
    enum class State { NotStarted, Waiting, Finished };
    State state_ = State::NotStarted;
    float delay_;
    ExtendFun::Action action_;
    // Points into the shared cache and owns nothing; valid until the cache is reset.
    const YieldInstruction* current_ = nullptr;
};

// Waits one frame at a time until its count is reached, then runs its action once.
class DelayFrameRoutine final : public Routine {
public:
    DelayFrameRoutine(int delay, ExtendFun::Action action) : delay_(delay), action_(std::move(action)) {}

    bool MoveNext() override {
        if (finished_) return false;
        // The first step counts as frame 0. With a delay of 2 the steps see counter 0, 1 and 2,
        // and the third runs the action; with 0 the first step already does.
        if (!started_) {
            started_ = true;
            counter_ = 0;
        } else {
            ++counter_;
        }
        if (counter_ >= delay_) {
            finished_ = true;
            if (action_) action_();
            return false;
        }
        return true;  // current value stays null: one frame
    }
    const YieldInstruction* Current() const override { return nullptr; }
    void Reset() override { PLATFORM_ASSERT(false, "Reset is not supported by a delayed call"); }

private:
    int delay_;
    ExtendFun::Action action_;
    int counter_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace

std::unique_ptr<ExtendFun::WaitCache> ExtendFun::waitCache_;
// The initialiser does the work: it registers the reset that frees the cached waits.
const bool ExtendFun::resetsWaits_ = platform::ProcessState::OnReset([] { waitCache_.reset(); });

const platform::WaitForSeconds& ExtendFun::WaitFor(float delay) {
    if (!waitCache_) waitCache_ = std::make_unique<WaitCache>();
    // The map holds pointers, so adding other delays leaves references returned earlier valid.
    auto& slot = (*waitCache_)[delay];
    if (!slot) slot = std::make_unique<platform::WaitForSeconds>(delay);
    return *slot;
}

std::unique_ptr<platform::Routine> ExtendFun::DelayIESecond(float delay, Action action) {
    return std::make_unique<DelaySecondRoutine>(delay, std::move(action));
}

std::unique_ptr<platform::Routine> ExtendFun::DelayIEFrame(int delay, Action action) {
    return std::make_unique<DelayFrameRoutine>(delay, std::move(action));
}

void ExtendFun::DelayDoSecond(platform::Behaviour& host, float delay, Action action) {
    host.StartCoroutine(DelayIESecond(delay, std::move(action)));
}

// A host that is already running counts `delay` in its own routine steps, so stopping its routines
// also stops the count.
void ExtendFun::DelayDoFrame(platform::Behaviour& host, int delay, Action action) {
    host.StartCoroutine(DelayIEFrame(delay, std::move(action)));
}

void ExtendFun::SetParent(platform::Transform& transform, platform::Transform* parent, bool init) {
    transform.SetParent(parent, true);
    if (!init) return;
    transform.SetLocalScale(platform::axis::one);
    transform.SetLocalPosition(platform::axis::zero);
    transform.SetLocalRotation(platform::rotation::identity);
}

platform::GameObject& ExtendFun::Clone(const platform::GameObject& source) {
    const platform::Transform& from = source.transform();
    platform::GameObject& copy =
        platform::Instantiate(source, from.position(), from.rotation(), from.parent());
    // Instantiate receives a position, a rotation and a parent but no scale, so the scale is
    // copied separately.
    copy.transform().SetLocalScale(from.localScale());
    return copy;
}

}  // namespace game
