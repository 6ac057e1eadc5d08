/*
 * Joins the curve sampler to the tween library: control points go in, a running path tween comes
 * out.
 */
#include "game/world/EXDOBezier.h"

#include "platform/tween/Tweens.h"

namespace game {

platform::Tween EXDOBezier::DOBezier(platform::Transform& transform, std::span<const platform::Vector3> path,
                                     float timer) {
    BezierPath bezier;
    const std::vector<platform::Vector3> controlPoints(path.begin(), path.end());
    bezier.DeletePath();
    bezier.CreateCurve(controlPoints);
    // The samples are moved out, since the local sampler ends with this call.
    return platform::tween::Path(transform, std::move(bezier.pathPoints), timer);
}

}  // namespace game
