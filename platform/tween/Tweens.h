#pragma once

// Making tweens. Each function starts one tween on a target with the next tween phase of the
// frame (TweenManager) and returns its handle, on which the caller sets a delay, an ease
// (out-quad unless set), loops and callbacks. Start values are read when the tween starts,
// after its delay. A tween whose target is destroyed stops silently, without completing.
// Durations are seconds [Limit: >= 0; 0 jumps to the end at the start].

#include <functional>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/tween/Tween.h"

namespace platform {

class Object;
class Transform;

namespace tween {

/// World position to `end`. [Units: m]
Tween Move(Transform& target, const Vector3& end, float duration);
/// Local position to `end`. [Units: m]
Tween LocalMove(Transform& target, const Vector3& end, float duration);

/// World position to `end` in `jumps` hops, each rising `jumpPower` above the straight line
/// from start to end. [Units: m] [Limit: jumps >= 1]
Tween Jump(Transform& target, const Vector3& end, float jumpPower, int jumps, float duration,
           bool snapping = false);
/// Local-position variant of Jump.
Tween LocalJump(Transform& target, const Vector3& end, float jumpPower, int jumps, float duration,
                bool snapping = false);

/// World rotation to `end`, the shortest way.
Tween Rotate(Transform& target, const Quaternion& end, float duration);
/// World rotation to Euler angles (degrees, see Quaternion.h), the shortest way.
Tween Rotate(Transform& target, const Vector3& endDegrees, float duration);
/// Local rotation to `end`, the shortest way.
Tween LocalRotate(Transform& target, const Quaternion& end, float duration);
/// Local rotation to Euler angles (degrees), the shortest way.
Tween LocalRotate(Transform& target, const Vector3& endDegrees, float duration);

/// World rotation, the shortest way, to face `worldPoint` (as seen from where the target
/// stands when the tween starts) with up as near `worldUp` as it can.
Tween LookAt(Transform& target, const Vector3& worldPoint, float duration, const Vector3& worldUp = axis::up);

/// Local scale to `end`.
Tween Scale(Transform& target, const Vector3& end, float duration);
/// Local scale to `end` on all three axes.
Tween Scale(Transform& target, float end, float duration);

/// A float read through `getter` at the start and written through `setter` each frame, from
/// its start value to `end`. `owner` is the object the float belongs to: the tween stops
/// when it is destroyed, and Kill(owner) stops it.
Tween To(Object& owner, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);

/// Alpha of an alpha group: any Object type with `float alpha()` and `SetAlpha(float)`.
template <class Group>
Tween Fade(Group& group, float end, float duration) {
    return To(
        group, [&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, end, duration);
}

/// Field of view of a camera: any Object type with `float fieldOfView()` and
/// `SetFieldOfView(float)`. [Units: degrees]
template <class Camera>
Tween FieldOfView(Camera& camera, float endDegrees, float duration) {
    return To(
        camera, [&camera] { return camera.fieldOfView(); },
        [&camera](float degrees) { camera.SetFieldOfView(degrees); }, endDegrees, duration);
}

/// How a shake swings (see MakeShakeOffsets).
struct ShakeOptions {
    /// Swings per second; at least two swings are made. [Limit: >= 0]
    int vibrato = 10;
    /// How far each swing may turn off the straight way back. [Units: degrees] [Limit: 0..180]
    float randomness = 90.f;
    /// Rounds the written value to whole units (position and scale shakes).
    bool snapping = false;
    /// Swings shrink to nothing by the end; otherwise all keep the full strength.
    bool fadeOut = true;
};

/// Shakes of the local position [Units: m], the local rotation [Units: degrees about each
/// axis] and the local scale. The strength is the largest offset per axis (a number: the same
/// on every axis). Each ends where it began; a killed shake stays where it was.
Tween ShakePosition(Transform& target, float duration, const Vector3& strength,
                    const ShakeOptions& options = {});
Tween ShakePosition(Transform& target, float duration, float strength, const ShakeOptions& options = {});
Tween ShakeRotation(Transform& target, float duration, const Vector3& strength,
                    const ShakeOptions& options = {});
Tween ShakeRotation(Transform& target, float duration, float strength, const ShakeOptions& options = {});
Tween ShakeScale(Transform& target, float duration, const Vector3& strength,
                 const ShakeOptions& options = {});
Tween ShakeScale(Transform& target, float duration, float strength, const ShakeOptions& options = {});

/// World position from where the target stands through `points` in order, along straight
/// segments at constant speed (the ease applies to the distance along the whole path). With
/// no points the target stays where it is for the duration.
Tween Path(Transform& target, std::vector<Vector3> points, float duration);

/// Stops every tween of `target` where it stands, without completing it. Returns how many.
int Kill(const Object& target);

}  // namespace tween
}  // namespace platform
