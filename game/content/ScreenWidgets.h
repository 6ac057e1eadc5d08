#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace platform {
class AnimatorController;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace platform

namespace game {

class UI;

/// Makers of the UI objects the screens are built from, as an editor would place them:
/// rectangles anchored at a point of their parent or stretched over it, images, texts, and
/// buttons with the press feedback and their handler bound.
class ScreenWidgets {
public:
    using SpritePtr = std::shared_ptr<const platform::Sprite>;

    /// A rectangle filling its parent.
    static platform::RectTransform& Stretch(const std::string& name, platform::Transform& parent);
    /// A rectangle of `size` whose centre sits `offset` from the point `anchor` of the parent
    /// (fractions of the parent, (0, 0) its bottom-left). [Units: canvas units]
    static platform::RectTransform& Place(const std::string& name, platform::Transform& parent,
                                          const platform::Vector2& anchor, const platform::Vector2& offset,
                                          const platform::Vector2& size);
    static platform::Image& AddImage(platform::RectTransform& rect, SpritePtr sprite,
                                     const platform::Color& color, bool raycastTarget = false);
    /// A text filling `rect`; it never takes the pointer.
    static platform::Text& AddText(platform::RectTransform& rect, const std::string& text, int fontSize,
                                   const platform::Color& color = platform::Color::White());
    /// A button on `rect`: its picture, the press feedback, and `onClick` bound to it.
    static platform::Button& AddButton(platform::RectTransform& rect, SpritePtr sprite,
                                       const platform::Color& color, std::function<void()> onClick);
    /// Gives a screen its own canvas, its backdrop `bg` (an image of `backdrop` that takes the
    /// pointer, or nothing when fully transparent) and its content `allUI`, both filling the
    /// screen; answers the content, where the screen's parts go.
    static platform::RectTransform& DressScreen(UI& screen, const platform::Color& backdrop);
    /// The text of a term of the screens in the game's current language (the term itself
    /// when it has none).
    static std::string Term(const char* term);

    /// The press feedback's state machine: pressed shrinks the button a little.
    static std::shared_ptr<const platform::AnimatorController> PressController();
};

}  // namespace game
