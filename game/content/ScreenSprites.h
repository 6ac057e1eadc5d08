#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace game {

/// The screens' pictures, drawn in code once per process: white shapes that the images tint,
/// and the two pictures of the start word (Chinese and English) that the start button's
/// language image chooses between.
class ScreenSprites {
public:
    using SpritePtr = std::shared_ptr<const platform::Sprite>;

    /// A rounded rectangle: panels and buttons.
    static SpritePtr Panel();
    /// A filled disc: the stick's base and knob.
    static SpritePtr Disc();
    /// A ring with a dot: the aim marker.
    static SpritePtr Crosshair();
    /// A box with its lid: the slot's box icon.
    static SpritePtr BoxIcon();
    /// A padlock: the locked slot.
    static SpritePtr Padlock();
    /// A diagonal cross: remove and close buttons, the dead marker.
    static SpritePtr Cross();
    /// A plus sign: the add-slot button.
    static SpritePtr Plus();
    /// A play triangle: buttons that show a video.
    static SpritePtr VideoMark();
    /// The start word "开始".
    static SpritePtr StartWordCN();
    /// The start word "PLAY".
    static SpritePtr StartWordEN();
};

}  // namespace game
