#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

namespace game {

/// Draws a monster's portrait for the box bar: a round face of its colour with two eyes.
class PortraitPainter {
public:
    /// Width and height of a portrait. [Units: px]
    static constexpr int kSize = 96;
    static std::shared_ptr<const platform::Sprite> Paint(const platform::Color& color,
                                                         const std::string& name);
};

}  // namespace game
