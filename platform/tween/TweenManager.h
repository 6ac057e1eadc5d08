#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenState.h"

namespace platform {

class Engine;
class Object;

/// The engine's tween runner: owns every tween and advances them in the frame's tween phase
/// (after the animators, before LateUpdate) by the frame's scaled time. A new tween starts
/// with the next tween phase, also one made by a callback during that phase. Tweens are kept
/// in one vector in creation order, so of two tweens on the same value the newer writes last.
class TweenManager final : public EngineSystem {
public:
    explicit TweenManager(Engine& engine);

    /// The current engine's tween manager, made on first use.
    static TweenManager& Current();

    /// Takes a tween described by `state` (kind, target, end values, duration).
    Tween Add(TweenState state);
    /// Stops every tween of `target` where it stands, without completing it. Returns how many.
    int Kill(const Object& target);
    /// Stops the tween of `handle`, if it still runs, without completing it.
    void Kill(const Tween& handle);
    /// The tween of a handle, or nullptr once it has ended (or the handle is of another manager).
    TweenState* Find(const Tween& handle);
    /// The tween's extras, made empty on first use (with the storage an ended tween left,
    /// so that shakes made every frame do not allocate). The reference holds until the next
    /// tween gets its extras.
    TweenExtras& ExtrasOf(TweenState& state);

    // See EngineSystem::OnTweens
    void OnTweens(float deltaTime) override;

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::uint32_t index = 0;  // in running_ or pending_
        bool pending = false;
    };

    void Prefetch(const TweenState& state) const;
    void CallUpdate(std::size_t index);
    void Retire(TweenState& state);
    void StartPending();
    void DropRetired();
    TweenExtras* ExtrasFor(const TweenState& state);
    void ReleaseExtras(TweenState& state);

    std::uint64_t id_;
    std::vector<TweenState> running_;
    std::vector<TweenState> pending_;  // made since the last tween phase began
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<TweenExtras> extras_;  // indexed by TweenState::extras
    std::vector<std::uint32_t> freeExtras_;
    bool anyRetired_ = false;
};

}  // namespace platform
