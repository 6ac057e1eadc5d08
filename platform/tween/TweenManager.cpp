#include "platform/tween/TweenManager.h"

#include <algorithm>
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

// How many tweens ahead the pass asks for its target's memory: targets lie scattered, and
// with many tweens waiting for each in turn costs more than the update itself.
constexpr std::size_t kPrefetchAhead = 8;

Progress Step(TweenState& s, TweenExtras* extras, Object& target, float deltaTime) {
    if (!s.started) {
        if (s.delay > deltaTime) {
            s.delay -= deltaTime;
            return Progress::Waiting;
        }
        deltaTime -= s.delay;
        s.delay = 0.f;
        s.Start(target, extras);
        s.started = true;
    }
    if (s.duration <= 0.f) {
        s.Apply(target, 1.f, extras);
        return s.loops < 0 ? Progress::Running : Progress::Completed;
    }
    s.elapsed += deltaTime;
    while (s.elapsed >= s.duration) {
        if (s.loops >= 0 && s.loopsDone + 1 >= s.loops) {
            s.Apply(target, 1.f, extras);
            return Progress::Completed;
        }
        ++s.loopsDone;
        s.elapsed -= s.duration;
    }
    s.Apply(target, s.elapsed / s.duration, extras);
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

// The first lines of the target (what a write of a transform touches lies there; a float's
// owner is not written), the extras' first line and a shake's offsets near its progress.
// The hint saves resolving the handle twice; a prefetch of memory that has gone is harmless.
void TweenManager::Prefetch(const TweenState& s) const {
    if (s.kind != TweenKind::Float)
        for (int line = 0; line < 3; ++line)
            __builtin_prefetch(reinterpret_cast<const char*>(s.lastSeen) + 64 * line);
    if (s.extras == TweenState::kNoExtras) return;
    __builtin_prefetch(&extras_[s.extras]);
    const bool shake = s.kind == TweenKind::ShakePosition || s.kind == TweenKind::ShakeRotation ||
                       s.kind == TweenKind::ShakeScale;
    if (!shake || s.duration <= 0.f) return;
    const std::vector<Vector3>& points = extras_[s.extras].points;
    if (points.empty()) return;
    const auto at = static_cast<std::size_t>(s.elapsed / s.duration * static_cast<float>(points.size()));
    __builtin_prefetch(points.data() + std::min(at, points.size() - 1));
}

void TweenManager::OnTweens(float deltaTime) {
    StartPending();
    // Callbacks may make tweens (they go to pending_) or kill them (a flag), so running_
    // keeps its storage for the whole pass and its elements may be referred to across calls.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (i + kPrefetchAhead < running_.size()) Prefetch(running_[i + kPrefetchAhead]);
        TweenState& s = running_[i];
        if (s.retired) continue;
        Object* target = s.target.get();
        if (!target) {
            Retire(s);
            continue;
        }
        s.lastSeen = target;
        const bool starting = !s.started;
        const Progress progress = Step(s, ExtrasFor(s), *target, deltaTime);
        if (starting && s.started)
            if (TweenExtras* extras = ExtrasFor(s)) Kill(extras->takesOver);
        if (progress == Progress::Waiting) continue;
        CallUpdate(i);
        if (progress == Progress::Completed && !s.retired) {
            Retire(s);
            // An update action may have destroyed the target at once: then it ends silently.
            TweenExtras* extras = ExtrasFor(s);
            if (!extras || !extras->onComplete) continue;
            auto done = std::move(extras->onComplete);
            if (s.target) done();
        }
    }
    DropRetired();
}

// The action is moved out while it runs, so it may replace itself through its handle.
// Extras are found again after it: the action may make tweens, and so move the extras.
void TweenManager::CallUpdate(std::size_t index) {
    TweenExtras* extras = ExtrasFor(running_[index]);
    if (!extras || !extras->onUpdate) return;
    std::function<void()> action = std::exchange(extras->onUpdate, nullptr);
    action();
    if (TweenExtras& after = *ExtrasFor(running_[index]); !after.onUpdate) after.onUpdate = std::move(action);
}

void TweenManager::Retire(TweenState& state) {
    state.retired = true;
    ++slots_[state.slot].generation;
    freeSlots_.push_back(state.slot);
    anyRetired_ = true;
}

TweenExtras& TweenManager::ExtrasOf(TweenState& state) {
    if (state.extras == TweenState::kNoExtras) {
        if (freeExtras_.empty()) {
            state.extras = static_cast<std::uint32_t>(extras_.size());
            extras_.emplace_back();
        } else {
            state.extras = freeExtras_.back();
            freeExtras_.pop_back();
        }
    }
    return extras_[state.extras];
}

TweenExtras* TweenManager::ExtrasFor(const TweenState& state) {
    return state.extras == TweenState::kNoExtras ? nullptr : &extras_[state.extras];
}

// Empties the extras for a later tween, keeping the offsets' storage.
void TweenManager::ReleaseExtras(TweenState& state) {
    TweenExtras* extras = ExtrasFor(state);
    if (!extras) return;
    extras->points.clear();
    extras->path = PolylinePath();
    extras->getter = nullptr;
    extras->setter = nullptr;
    extras->onUpdate = nullptr;
    extras->onComplete = nullptr;
    extras->takesOver = Tween();
    freeExtras_.push_back(state.extras);
    state.extras = TweenState::kNoExtras;
}

void TweenManager::StartPending() {
    for (TweenState& s : pending_) {
        if (s.retired) {
            ReleaseExtras(s);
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
            ReleaseExtras(running_[i]);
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
