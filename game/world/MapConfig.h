#pragma once

#include <string>

namespace game {

class Map;

/// One row of the map table: a map identifier and its template (owned by Matter).
struct MapConfig {
    std::string ID;
    const Map* map = nullptr;
};

}  // namespace game
