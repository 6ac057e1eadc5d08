#pragma once

#include <memory>

#include "game/content/MapLayout.h"
#include "platform/core/GameObject.h"

namespace game {

/// Builds a map template from its layout: the ground (tagged and layered texts::groundTag, a
/// navigation source), the walls (obstacles carved out of the navigation mesh), each part's
/// player place and spawn points, and the monster parent.
class MapBuilder {
public:
    static std::unique_ptr<platform::GameObject> Build(const MapLayout& layout);
};

}  // namespace game
