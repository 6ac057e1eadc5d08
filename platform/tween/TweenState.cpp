/*
 * Does the arithmetic of one tween: reading the start values from the target, then writing the
 * value for a fraction of a loop. Start has to run before Apply, which works from the start value,
 * look-at rotation or path that Start fills in. Both deal with the float kind before the cast,
 * because its target need not be a Transform.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace platform {
namespace {

// Height above the straight line after `progress` of the whole move: one parabola per hop.
float JumpHeight(float progress, float power, int jumps) {
    // With 2 jumps and progress 0.25, hops and phase are both 0.5 and the height is the full
    // power. At progress 1 the phase is 0, so the move ends on the line.
    const float hops = progress * static_cast<float>(jumps);
    const float phase = hops - std::floor(hops);
    return power * 4.f * phase * (1.f - phase);
}

}  // namespace

void TweenState::Start(Object& object, TweenExtras* x) {
    if (kind == TweenKind::Float) {
        from.x = x->getter();
        return;
    }
    auto& t = static_cast<Transform&>(object);
    switch (kind) {
        case TweenKind::Position:
        case TweenKind::Jump: from = t.position(); break;
        case TweenKind::LocalPosition:
        case TweenKind::LocalJump:
        case TweenKind::ShakePosition: from = t.localPosition(); break;
        case TweenKind::Rotation: fromRotation = t.rotation(); break;
        case TweenKind::LookAt:
            fromRotation = t.rotation();
            // Worked out once, from the position at the start: a target that moves during the
            // tween is not turned afresh towards the point.
            toRotation = rotation::LookRotation(to - t.position(), up);
            break;
        case TweenKind::LocalRotation:
        case TweenKind::ShakeRotation: fromRotation = t.localRotation(); break;
        case TweenKind::LocalScale:
        case TweenKind::ShakeScale: from = t.localScale(); break;
        case TweenKind::Path: {
            std::vector<Vector3> all;
            all.reserve(x->points.size() + 1);
            // The current position goes in front of the waypoints; with no waypoints it is the
            // whole path.
            all.push_back(t.position());
            all.insert(all.end(), x->points.begin(), x->points.end());
            x->path = PolylinePath(std::move(all));
            break;
        }
        case TweenKind::Float: break;
    }
}

void TweenState::Apply(Object& object, float fraction, const TweenExtras* x) {
    if (kind == TweenKind::Float) {
        x->setter(from.x + (to.x - from.x) * EaseValue(ease, fraction));
        return;
    }
    auto& t = static_cast<Transform&>(object);
    // Jumps use the eased value for their height too, so the hops follow the ease. Shakes take the
    // raw fraction instead, because ShakeOffsetAt eases each swing itself.
    const float e = EaseValue(ease, fraction);
    switch (kind) {
        case TweenKind::Position: t.SetPosition(Snapped(glm::mix(from, to, e))); break;
        case TweenKind::LocalPosition: t.SetLocalPosition(Snapped(glm::mix(from, to, e))); break;
        case TweenKind::Rotation:
        case TweenKind::LookAt: t.SetRotation(rotation::SlerpUnclamped(fromRotation, toRotation, e)); break;
        case TweenKind::LocalRotation:
            t.SetLocalRotation(rotation::SlerpUnclamped(fromRotation, toRotation, e));
            break;
        case TweenKind::LocalScale: t.SetLocalScale(Snapped(glm::mix(from, to, e))); break;
        case TweenKind::Jump:
        case TweenKind::LocalJump: {
            Vector3 p = glm::mix(from, to, e);
            p.y += JumpHeight(e, jumpPower, jumps);
            if (kind == TweenKind::Jump)
                t.SetPosition(Snapped(p));
            else
                t.SetLocalPosition(Snapped(p));
            break;
        }
        case TweenKind::ShakePosition:
            t.SetLocalPosition(Snapped(from + ShakeOffsetAt(x->points, fraction)));
            break;
        case TweenKind::ShakeRotation:
            // Multiplied on the right, so the offset turns about the axes of the start rotation.
            t.SetLocalRotation(fromRotation * rotation::Euler(ShakeOffsetAt(x->points, fraction)));
            break;
        case TweenKind::ShakeScale:
            t.SetLocalScale(Snapped(from + ShakeOffsetAt(x->points, fraction)));
            break;
        case TweenKind::Path: t.SetPosition(x->path.PointAt(e)); break;
        case TweenKind::Float: break;
    }
}

// Each swing takes an equal share of the time and is eased on its own, so the ease shapes
// every swing rather than bunching the swings together.
Vector3 TweenState::ShakeOffsetAt(const std::vector<Vector3>& points, float fraction) const {
    const auto swings = static_cast<int>(points.size());
    const float at = std::clamp(fraction, 0.f, 1.f) * static_cast<float>(swings);
    // With 4 points, fraction 0.625 makes `at` 2.5: swing 2, from points[1] to points[2], is half
    // done. At fraction 1 `at` is 4 and the min holds swing at 3, whose own progress is then 1.
    const int swing = std::min(static_cast<int>(at), swings - 1);
    const Vector3 previous = swing == 0 ? Vector3{0.f} : points[static_cast<std::size_t>(swing - 1)];
    const float e = EaseValue(ease, at - static_cast<float>(swing));
    return glm::mix(previous, points[static_cast<std::size_t>(swing)], e);
}

Vector3 TweenState::Snapped(const Vector3& value) const { return snapping ? glm::round(value) : value; }

}  // namespace platform
