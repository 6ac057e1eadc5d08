#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace platform {

class Random;

/// The offsets a shake swings through, one per swing, from the start value: each swing turns
/// back against the previous one, off by up to `randomness` degrees, scaled per axis by
/// `strength` and (with `fadeOut`) shrinking towards the end. The last offset is zero, so a
/// shake ends where it began. `vibrato` is swings per second; at least two swings are made.
/// They replace what `offsets` held, in its storage.
void MakeShakeOffsets(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                      Random& random, std::vector<Vector3>& offsets);

}  // namespace platform
