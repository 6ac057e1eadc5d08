#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PolylinePath.h"
#include "platform/tween/Tween.h"

namespace platform {

enum class TweenKind : std::uint8_t {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LookAt,
    LocalScale,
    Jump,
    LocalJump,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
    Path,
    Float,
};

/// The parts of a tween that only some kinds use (a shake's offsets, a path, a float's
/// accessors) or only its start and end (callbacks). The manager keeps them apart from the
/// TweenState, so that the fields every tween's update reads lie together, and reuses their
/// storage for later tweens.
struct TweenExtras {
    /// Shakes: the swing offsets (see MakeShakeOffsets). Path: the waypoints after the start.
    std::vector<Vector3> points;
    PolylinePath path;  // built at the start, from the start position through `points`

    std::function<float()> getter;
    std::function<void(float)> setter;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    /// Killed when the tween starts (see Tween::TakeOver).
    Tween takesOver;
};

/// One tween as the manager stores it: what it moves and to where and how far it has got.
/// Callers never see it; they hold a `Tween` handle.
struct TweenState {
    static constexpr std::uint32_t kNoExtras = ~0u;

    TweenKind kind = TweenKind::Position;
    /// The object whose value moves: a Transform for every kind but Float.
    Ref<Object> target;
    /// Where `target` was at its last update: only a hint of which memory to fetch early,
    /// never followed (the object may have gone since).
    const Object* lastSeen = nullptr;
    /// Seconds of one loop. [Limit: >= 0]
    float duration = 0.f;
    /// Seconds still to wait before the start. [Limit: >= 0]
    float delay = 0.f;
    /// Seconds into the current loop.
    float elapsed = 0.f;
    /// Plays in all; negative: without end.
    int loops = 1;
    int loopsDone = 0;
    Ease ease = Ease::OutQuad;
    bool started = false;
    bool retired = false;
    /// Rounds written positions and scales to whole units.
    bool snapping = false;
    std::uint32_t slot = 0;

    Vector3 from{0.f};  // start value read at the start (Float: x)
    Vector3 to{0.f};    // end value; LookAt: the world point to face
    Vector3 up{0.f, 1.f, 0.f};
    Quaternion fromRotation{1.f, 0.f, 0.f, 0.f};
    Quaternion toRotation{1.f, 0.f, 0.f, 0.f};
    /// Jump: peak height above the straight line [Units: m], and hops in the whole move.
    float jumpPower = 0.f;
    int jumps = 1;
    /// Index of the tween's TweenExtras in its manager, or kNoExtras.
    std::uint32_t extras = kNoExtras;

    /// Reads the start values from the target. `extras` is the tween's own (null when it
    /// has none; shakes, paths and floats always have them).
    void Start(Object& object, TweenExtras* extras);
    /// Writes the value at `fraction` of one loop. [Limit: 0..1]
    void Apply(Object& object, float fraction, const TweenExtras* extras);

private:
    Vector3 ShakeOffsetAt(const std::vector<Vector3>& points, float fraction) const;
    Vector3 Snapped(const Vector3& value) const;
};

}  // namespace platform
