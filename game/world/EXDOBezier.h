#pragma once

#include <span>

#include "game/world/BezierPath.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

namespace game {

/// Moves an object's world position along a smooth curve through a chain of control points:
/// the chain is sampled by a BezierPath and followed as a path tween with straight segments.
class EXDOBezier {
public:
    using BezierPath = game::BezierPath;

    /// Starts the tween with the next tween update, lasting `timer` seconds, from where
    /// `transform` stands through the samples of `path`; returns its handle for an ease, a
    /// delay or a completion action. Fewer than 4 control points give an empty path: the
    /// object stays where it is for `timer` seconds.
    static platform::Tween DOBezier(platform::Transform& transform, std::span<const platform::Vector3> path,
                                    float timer);
};

}  // namespace game
