#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace platform {

struct TweenState;
class TweenManager;

/// Handle to a tween made by the functions of platform/tween/Tweens.h. It is generation
/// checked: once its tween has completed or been killed (or its engine is gone) the handle
/// reads as inactive and every setter does nothing, so it is safe to keep. Setters return the
/// handle for chaining; delay and loops only matter before the tween has started.
class Tween {
public:
    /// Loop count that repeats a tween until it is killed.
    static constexpr int kLoopsWithoutEnd = -1;

    /// An empty handle, never active.
    Tween() = default;

    /// Seconds to wait before the start; the start value is read when they have passed. [Limit: >= 0]
    Tween SetDelay(float seconds) const;
    /// Replaces the default out-quad.
    Tween SetEase(Ease ease) const;
    /// Plays `count` times in all, each time from the start value; kLoopsWithoutEnd (any
    /// negative) repeats until killed. [Limit: 0 counts as 1]
    Tween SetLoops(int count) const;
    /// Runs after each frame's value has been written.
    Tween OnUpdate(std::function<void()> action) const;
    /// Runs once, after the last loop has written the end value; never for a killed tween.
    Tween OnComplete(std::function<void()> action) const;
    /// Kills `older` as this tween starts, after `older` has written its value of that frame:
    /// a newer tween of the same value then moves it exactly as if both kept running, since
    /// the newer one writes last.
    Tween TakeOver(const Tween& older) const;
    /// Stops the tween where it stands, without completing it.
    void Kill() const;
    /// True from creation until it completes or is killed, or until the first update after
    /// its target was destroyed.
    bool IsActive() const;

private:
    friend class TweenManager;
    Tween(std::uint64_t manager, std::uint32_t slot, std::uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}
    TweenManager* Manager() const;
    TweenState* Resolve() const;

    std::uint64_t manager_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
