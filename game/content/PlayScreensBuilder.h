#pragma once

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace game {

class GameUI;
class MonsterBarUI;

/// Builds what a level is played with: the in-level display (touch panel, aim marker at the
/// screen centre, capture bar, refused-capture animation) and the box bar with the templates
/// of its add-slot button and its items.
class PlayScreensBuilder {
public:
    /// `mainCanvas`: the root canvas' rectangle, which the touch panel measures the screen by.
    static GameUI& BuildGameUI(platform::Transform& parent, platform::RectTransform& mainCanvas);
    /// The bar along the bottom of `parent`.
    static MonsterBarUI& BuildBoxBar(platform::Transform& parent);
};

}  // namespace game
