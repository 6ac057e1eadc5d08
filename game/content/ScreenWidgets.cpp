/*
 * Assembles UI objects from platform components and returns references to them, so callers can
 * adjust a part after it is made. A rectangle comes first, from Stretch or Place, and AddImage,
 * AddText or AddButton then puts components on its object. DressScreen prepares the root of a
 * whole screen and fills in the screen's own pointers. Buttons share a single press controller,
 * built when the first one is made.
 */
#include "game/content/ScreenWidgets.h"

#include "game/screens/UI.h"
#include "game/screens/UI_anim_Bt.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
// Scale of a button while it is held: one 100 units wide is drawn 92 wide.
constexpr float kPressedScale = 0.92f;
}  // namespace

platform::RectTransform& ScreenWidgets::Stretch(const std::string& name, platform::Transform& parent) {
    platform::RectTransform& rect = platform::RectTransform::Create(name, &parent);
    // With the anchors on opposite corners, the size delta is added to the parent's size; zero
    // keeps the rectangle equal to the parent, also after the parent is resized.
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    return rect;
}

platform::RectTransform& ScreenWidgets::Place(const std::string& name, platform::Transform& parent,
                                              const platform::Vector2& anchor,
                                              const platform::Vector2& offset,
                                              const platform::Vector2& size) {
    platform::RectTransform& rect = platform::RectTransform::Create(name, &parent);
    // Both anchors on one point make the size delta the actual size, whatever the parent measures.
    // Anchor (0.5, 0), offset (0, 80) and size (200, 100) give a rectangle from 30 to 130 units
    // above the parent's bottom edge.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

platform::Image& ScreenWidgets::AddImage(platform::RectTransform& rect, SpritePtr sprite,
                                         const platform::Color& color, bool raycastTarget) {
    platform::Image& image = rect.gameObject().AddComponent<platform::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = raycastTarget;
    return image;
}

platform::Text& ScreenWidgets::AddText(platform::RectTransform& rect, const std::string& text, int fontSize,
                                       const platform::Color& color) {
    platform::Text& label = rect.gameObject().AddComponent<platform::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    // Lets a press on a caption reach the button picture beneath it.
    label.raycastTarget = false;
    return label;
}

platform::Button& ScreenWidgets::AddButton(platform::RectTransform& rect, SpritePtr sprite,
                                           const platform::Color& color, std::function<void()> onClick) {
    // The picture is the button's pointer target, so it is added with raycastTarget on, unlike the
    // default of AddImage.
    AddImage(rect, std::move(sprite), color, true);
    platform::GameObject& object = rect.gameObject();
    // The press feedback only scales the button: it must not move it.
    object.AddComponent<platform::Animator>(PressController()).applyRootMotion = false;
    object.AddComponent<UI_anim_Bt>();
    platform::Button& button = object.AddComponent<platform::Button>();
    // An empty handler is not bound; the button still gets its press feedback, and a caller can
    // add a handler to the returned button later.
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

platform::RectTransform& ScreenWidgets::DressScreen(UI& screen, const platform::Color& backdrop) {
    platform::Transform& root = screen.transform();
    screen.gameObject().AddComponent<platform::Canvas>();
    // Created before the content, because sibling order is drawing order: the other way round, the
    // backdrop would cover the screen's parts.
    platform::RectTransform& bg = Stretch("Bg", root);
    screen.bg = &bg.gameObject().AddComponent<platform::AlphaGroup>();
    // A fully transparent backdrop gets no image, so it does not catch presses meant for what lies
    // beneath. The alpha group above is added in either case, so `bg` is set for every dressed
    // screen.
    if (backdrop.a > 0.f) AddImage(bg, nullptr, backdrop, true);
    platform::RectTransform& content = Stretch("Content", root);
    screen.allUI = &content.transform();
    return content;
}

std::string ScreenWidgets::Term(const char* term) {
    // Looked up at the moment of the call and returned as a plain string, so a text filled from it
    // does not follow a later change of language by itself.
    return GameSet::instance().localization.TextOrTerm(term);
}

std::shared_ptr<const platform::AnimatorController> ScreenWidgets::PressController() {
    // One controller serves all buttons, so a change to it affects every one of them.
    static const std::shared_ptr<const platform::AnimatorController> controller = [] {
        auto made = std::make_shared<platform::AnimatorController>();
        made->AddTrigger(texts::pressTrigger);
        made->AddTrigger(texts::releaseTrigger);
        auto normal = std::make_shared<platform::AnimationClip>("Normal", 0.1f, true);
        // A single key holds the scale constant for the whole clip. The normal clip needs its key
        // too, as it is what brings the button back to full size.
        normal->localScale.AddKey(0.f, platform::Vector3(1.f));
        auto pressed = std::make_shared<platform::AnimationClip>("Pressed", 0.1f, true);
        pressed->localScale.AddKey(0.f, platform::Vector3(kPressedScale));
        const int normalState = made->AddState("Normal", normal);
        const int pressedState = made->AddState("Pressed", pressed);
        // Leaving from any state lets each trigger work whichever clip is playing, so a quick
        // release or a repeated press needs no transitions of its own.
        made->AddTransition(platform::AnimatorController::kAnyState, pressedState)
            .WhenTrigger(texts::pressTrigger);
        made->AddTransition(platform::AnimatorController::kAnyState, normalState)
            .WhenTrigger(texts::releaseTrigger);
        return made;
    }();
    return controller;
}

}  // namespace game
