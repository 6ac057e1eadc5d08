#pragma once

namespace game {

/// The languages the game tells apart (images that follow the language).
enum class Lan { CN = 0, EN = 1 };

}  // namespace game
