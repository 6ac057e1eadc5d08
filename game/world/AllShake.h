#pragma once

namespace game {

/// Kinds of vibration the game asks for.
enum class AllShake { btn = 0, lit = 1, tips = 2 };

}  // namespace game
