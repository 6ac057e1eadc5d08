#include "platform/tween/TweenManager.h"

#include <atomic>
#include <utility>

#include "platform/core/Engine.h"

namespace platform {
namespace {

// Managers of different engines never share an id, so a handle kept across engines (tests
// make one per case) cannot reach a tween of the wrong one.
std::uint64_t NextManagerId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

enum class Progress { Waiting, Running, Completed };

Progress Step(TweenState& s, Object& target, float deltaTime) {
    if (!s.started) {
        if (s.delay > deltaTime) {
            s.delay -= deltaTime;
            return Progress::Waiting;
        }
        deltaTime -= s.delay;
        s.delay = 0.f;
        s.Start(target);
        s.started = true;
    }
    if (s.duration <= 0.f) {
        s.Apply(target, 1.f);
        return s.loops < 0 ? Progress::Running : Progress::Completed;
    }
    s.elapsed += deltaTime;
    while (s.elapsed >= s.duration) {
        if (s.loops >= 0 && s.loopsDone + 1 >= s.loops) {
            s.Apply(target, 1.f);
            return Progress::Completed;
        }
        ++s.loopsDone;
        s.elapsed -= s.duration;
    }
    s.Apply(target, s.elapsed / s.duration);
    return Progress::Running;
}

}  // namespace

TweenManager::TweenManager(Engine&) : id_(NextManagerId()) {}

TweenManager& TweenManager::Current() { return Engine::Current().System<TweenManager>(); }

Tween TweenManager::Add(TweenState state) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    state.slot = slot;
    slots_[slot].index = static_cast<std::uint32_t>(pending_.size());
    slots_[slot].pending = true;
    pending_.push_back(std::move(state));
    return Tween(id_, slot, slots_[slot].generation);
}

int TweenManager::Kill(const Object& target) {
    const Ref<Object> ref(&target);
    int count = 0;
    for (auto* list : {&running_, &pending_}) {
        for (TweenState& s : *list) {
            if (!s.retired && s.target == ref) {
                Retire(s);
                ++count;
            }
        }
    }
    return count;
}

void TweenManager::Kill(const Tween& handle) {
    if (TweenState* s = Find(handle)) Retire(*s);
}

TweenState* TweenManager::Find(const Tween& handle) {
    if (handle.manager_ != id_ || handle.slot_ >= slots_.size()) return nullptr;
    const Slot& s = slots_[handle.slot_];
    if (s.generation != handle.generation_) return nullptr;
    return s.pending ? &pending_[s.index] : &running_[s.index];
}

void TweenManager::OnTweens(float deltaTime) {
    StartPending();
    // Callbacks may make tweens (they go to pending_) or kill them (a flag), so running_
    // keeps its storage for the whole pass and its elements may be referred to across calls.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        TweenState& s = running_[i];
        if (s.retired) continue;
        Object* target = s.target.get();
        if (!target) {
            Retire(s);
            continue;
        }
        const bool starting = !s.started;
        const Progress progress = Step(s, *target, deltaTime);
        if (starting && s.started) Kill(s.takesOver);
        if (progress == Progress::Waiting) continue;
        CallUpdate(i);
        if (progress == Progress::Completed && !s.retired) {
            Retire(s);
            // An update action may have destroyed the target at once: then it ends silently.
            auto done = std::move(s.onComplete);
            if (done && s.target) done();
        }
    }
    DropRetired();
}

// The action is moved out while it runs, so it may replace itself through its handle.
void TweenManager::CallUpdate(std::size_t index) {
    if (!running_[index].onUpdate) return;
    std::function<void()> action = std::exchange(running_[index].onUpdate, nullptr);
    action();
    if (!running_[index].onUpdate) running_[index].onUpdate = std::move(action);
}

void TweenManager::Retire(TweenState& state) {
    state.retired = true;
    ++slots_[state.slot].generation;
    freeSlots_.push_back(state.slot);
    anyRetired_ = true;
}

std::vector<Vector3> TweenManager::TakeSparePoints() {
    if (sparePoints_.empty()) return {};
    std::vector<Vector3> points = std::move(sparePoints_.back());
    sparePoints_.pop_back();
    return points;
}

void TweenManager::KeepSpare(std::vector<Vector3>& points) {
    if (points.capacity() == 0) return;
    points.clear();
    sparePoints_.push_back(std::move(points));
}

void TweenManager::StartPending() {
    for (TweenState& s : pending_) {
        if (s.retired) {
            KeepSpare(s.points);
            continue;
        }
        slots_[s.slot] = Slot{slots_[s.slot].generation, static_cast<std::uint32_t>(running_.size()), false};
        running_.push_back(std::move(s));
    }
    pending_.clear();
}

// Keeps creation order, so the newer of two tweens on one value still writes last.
void TweenManager::DropRetired() {
    if (!anyRetired_) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (running_[i].retired) {
            KeepSpare(running_[i].points);
            continue;
        }
        if (kept != i) running_[kept] = std::move(running_[i]);
        slots_[running_[kept].slot].index = static_cast<std::uint32_t>(kept);
        ++kept;
    }
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(kept), running_.end());
    anyRetired_ = false;
}

}  // namespace platform
