#pragma once

#include <functional>

namespace game {

/// An action without arguments: a callback the game keeps and runs later.
using Action = std::function<void()>;

}  // namespace game
