#pragma once

namespace game {

/// Whether a monster kind can be captured by the beam.
enum class MonsterKind { Pocket = 0, Enemy = 1 };

}  // namespace game
