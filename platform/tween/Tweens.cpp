/*
 * Turns each request into a TweenState and hands it to the current TweenManager. The public
 * functions choose a kind and mostly go through a shared helper, with Described filling in the
 * fields common to them. Tweens that need more than the state holds go through AddWithExtras,
 * which adds the tween first and then fills its extras. The target's current value is not read
 * here; that waits for TweenState::Start.
 */
#include "platform/tween/Tweens.h"

#include <string>

#include "platform/base/Assert.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/ShakeOffsets.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {
namespace {

// Fields not set here or by the caller keep the TweenState defaults, such as one loop and no
// delay. Zero passes the duration check; a negative value fails it, and so does NaN, since
// comparisons with NaN are false.
TweenState Described(TweenKind kind, Object& target, float duration) {
    TweenState s;
    s.kind = kind;
    s.target = Ref<Object>(&target);
    PLATFORM_ASSERT(duration >= 0.f, "tween: duration " + std::to_string(duration) + " must be >= 0");
    s.duration = duration;
    return s;
}

Tween Add(TweenState&& state) { return TweenManager::Current().Add(std::move(state)); }

/// Adds the tween, then has `fill` write its extras.
template <class Fill>
Tween AddWithExtras(TweenState&& state, const Fill& fill) {
    // The extras belong to the stored tween, so the tween must be added before its handle can lead
    // to them. By the time `fill` runs the state has been moved from, so `fill` must not read it.
    TweenManager& manager = TweenManager::Current();
    const Tween handle = manager.Add(std::move(state));
    fill(manager.ExtrasOf(*manager.Find(handle)));
    return handle;
}

// The kind must be one for which TweenState::Apply blends `from` to `to` without further settings:
// Position, LocalPosition or LocalScale.
Tween VectorTo(TweenKind kind, Transform& target, const Vector3& end, float duration) {
    TweenState s = Described(kind, target, duration);
    s.to = end;
    return Add(std::move(s));
}

Tween RotationTo(TweenKind kind, Transform& target, const Quaternion& end, float duration) {
    TweenState s = Described(kind, target, duration);
    // The slerp in TweenState::Apply expects unit rotations, and the caller's quaternion may have
    // another length.
    s.toRotation = glm::normalize(end);
    return Add(std::move(s));
}

Tween JumpTo(TweenKind kind, Transform& target, const Vector3& end, float jumpPower, int jumps,
             float duration, bool snapping) {
    TweenState s = Described(kind, target, duration);
    s.to = end;
    s.jumpPower = jumpPower;
    // With 0 jumps the phase in JumpHeight would stay 0 and the move would be flat.
    PLATFORM_ASSERT(jumps >= 1, "jump tween: " + std::to_string(jumps) + " jumps, at least 1 is needed");
    s.jumps = jumps;
    s.snapping = snapping;
    return Add(std::move(s));
}

// The offsets are drawn now, so the draws follow the order in which shakes are made.
Tween Shake(TweenKind kind, Transform& target, float duration, const Vector3& strength,
            const ShakeOptions& o) {
    TweenState s = Described(kind, target, duration);
    s.snapping = o.snapping;
    // Copied out first, because the lambda runs after `s` has been handed to the manager.
    const float length = s.duration;
    return AddWithExtras(std::move(s), [&](TweenExtras& extras) {
        MakeShakeOffsets(length, strength, o.vibrato, o.randomness, o.fadeOut, Random::Shared(),
                         extras.points);
    });
}

}  // namespace

Tween Move(Transform& target, const Vector3& end, float duration) {
    return VectorTo(TweenKind::Position, target, end, duration);
}

Tween LocalMove(Transform& target, const Vector3& end, float duration) {
    return VectorTo(TweenKind::LocalPosition, target, end, duration);
}

Tween Jump(Transform& target, const Vector3& end, float jumpPower, int jumps, float duration, bool snapping) {
    return JumpTo(TweenKind::Jump, target, end, jumpPower, jumps, duration, snapping);
}

Tween LocalJump(Transform& target, const Vector3& end, float jumpPower, int jumps, float duration,
                bool snapping) {
    return JumpTo(TweenKind::LocalJump, target, end, jumpPower, jumps, duration, snapping);
}

Tween Rotate(Transform& target, const Quaternion& end, float duration) {
    return RotationTo(TweenKind::Rotation, target, end, duration);
}

// The angles become a quaternion, so whole turns are lost: 370 degrees about one axis ends where
// 10 degrees does.
Tween Rotate(Transform& target, const Vector3& endDegrees, float duration) {
    return RotationTo(TweenKind::Rotation, target, rotation::Euler(endDegrees), duration);
}

Tween LocalRotate(Transform& target, const Quaternion& end, float duration) {
    return RotationTo(TweenKind::LocalRotation, target, end, duration);
}

Tween LocalRotate(Transform& target, const Vector3& endDegrees, float duration) {
    return RotationTo(TweenKind::LocalRotation, target, rotation::Euler(endDegrees), duration);
}

// Leaves toRotation alone, since it depends on where the target stands after the delay. Start
// computes it from the point and the up direction kept here.
Tween LookAt(Transform& target, const Vector3& worldPoint, float duration, const Vector3& worldUp) {
    TweenState s = Described(TweenKind::LookAt, target, duration);
    s.to = worldPoint;
    s.up = worldUp;
    return Add(std::move(s));
}

Tween Scale(Transform& target, const Vector3& end, float duration) {
    return VectorTo(TweenKind::LocalScale, target, end, duration);
}

Tween Scale(Transform& target, float end, float duration) { return Scale(target, Vector3{end}, duration); }

Tween To(Object& owner, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
    // The owner only ties the tween to an object's life and to Kill. The value itself passes
    // through the accessors, and a float tween uses just the x of `from` and `to`.
    TweenState s = Described(TweenKind::Float, owner, duration);
    s.to.x = end;
    return AddWithExtras(std::move(s), [&](TweenExtras& extras) {
        // The lambda holds the parameters by reference and may move from them, because
        // AddWithExtras calls it once and before returning.
        extras.getter = std::move(getter);
        extras.setter = std::move(setter);
    });
}

Tween ShakePosition(Transform& target, float duration, const Vector3& strength, const ShakeOptions& options) {
    return Shake(TweenKind::ShakePosition, target, duration, strength, options);
}

// One number serves all three axes: 0.5 becomes (0.5, 0.5, 0.5).
Tween ShakePosition(Transform& target, float duration, float strength, const ShakeOptions& options) {
    return ShakePosition(target, duration, Vector3{strength}, options);
}

Tween ShakeRotation(Transform& target, float duration, const Vector3& strength, const ShakeOptions& options) {
    return Shake(TweenKind::ShakeRotation, target, duration, strength, options);
}

Tween ShakeRotation(Transform& target, float duration, float strength, const ShakeOptions& options) {
    return ShakeRotation(target, duration, Vector3{strength}, options);
}

Tween ShakeScale(Transform& target, float duration, const Vector3& strength, const ShakeOptions& options) {
    return Shake(TweenKind::ShakeScale, target, duration, strength, options);
}

Tween ShakeScale(Transform& target, float duration, float strength, const ShakeOptions& options) {
    return ShakeScale(target, duration, Vector3{strength}, options);
}

// Stores the waypoints alone. Start adds the target's position at that moment and builds the path,
// so a delay does not leave the path with an outdated beginning.
Tween Path(Transform& target, std::vector<Vector3> points, float duration) {
    return AddWithExtras(Described(TweenKind::Path, target, duration),
                         [&](TweenExtras& extras) { extras.points = std::move(points); });
}

int Kill(const Object& target) { return TweenManager::Current().Kill(target); }

}  // namespace platform::tween
