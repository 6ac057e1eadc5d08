/*
 * Builds the widgets used during play: the GameUI screen with its touch stick, aim marker, capture
 * bar and refusal notice, and the bar of box slots. Widgets are made parent first, and the parts
 * that change in play are stored as pointers in the owning component. Siblings are created from
 * back to front, so the order of the calls is also the order in which they cover one another. The
 * slot bar receives two templates, kept apart from the container that shows the slots.
 */
#include "game/content/PlayScreensBuilder.h"

#include <memory>

#include "game/content/ScreenSprites.h"
#include "game/content/ScreenWidgets.h"
#include "game/input/JoysticksPanel.h"
#include "game/screens/BoxBarScroll.h"
#include "game/screens/BoxItemUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/MonsterBarUI.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using platform::Color;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;
using W = ScreenWidgets;

// Side of a square slot; the bar's height and the slot captions' width derive from it.
constexpr float kSlotSize = 135.f;
const Color kSlotBack{0.16f, 0.18f, 0.24f, 0.9f};
const Color kCover{0.1f, 0.1f, 0.1f, 0.6f};

/// The refused-capture pop: grows in, holds, and shrinks away again.
std::shared_ptr<const platform::AnimationClip> RefusedClip() {
    // Overshoots to 1.2 and settles at 1 by 0.24 s. The equal key at 0.85 s makes the hold;
    // without it the notice would begin to shrink at once. It ends at scale 0, the scale the
    // notice also starts with, so it is invisible between plays.
    auto clip = std::make_shared<platform::AnimationClip>("CaptureRefused", 1.f, false);
    clip->localScale.AddKey(0.f, Vector3(0.f));
    clip->localScale.AddKey(0.12f, Vector3(1.2f));
    clip->localScale.AddKey(0.24f, Vector3(1.f));
    clip->localScale.AddKey(0.85f, Vector3(1.f));
    clip->localScale.AddKey(1.f, Vector3(0.f));
    return clip;
}

void BuildTouchPanel(GameUI& display, platform::Transform& content, RectTransform& mainCanvas) {
    // The panel listens on the play area, which fills the screen and takes the pointer.
    RectTransform& play = W::Stretch("PlayArea", content);
    W::AddImage(play, nullptr, Color::Clear(), true);
    // The three discs share one centre, 540 right and 500 up from the bottom left corner, and
    // differ in size: 260, 70 and 110. Their images let the pointer through, so a press on the
    // stick still reaches the play area.
    RectTransform& base = W::Place("Stick", play.transform(), {0.f, 0.f}, {540.f, 500.f}, {260.f, 260.f});
    W::AddImage(base, ScreenSprites::Disc(), Color{1.f, 1.f, 1.f, 0.12f});
    RectTransform& finger =
        W::Place("StickFinger", play.transform(), {0.f, 0.f}, {540.f, 500.f}, {70.f, 70.f});
    W::AddImage(finger, ScreenSprites::Disc(), Color{1.f, 1.f, 1.f, 0.2f});
    RectTransform& knob = W::Place("StickKnob", play.transform(), {0.f, 0.f}, {540.f, 500.f}, {110.f, 110.f});
    W::AddImage(knob, ScreenSprites::Disc(), Color{1.f, 1.f, 1.f, 0.3f});
    // The component sits on the base disc and gets the rects it works with here, including the
    // canvas passed down from BuildGameUI.
    JoysticksPanel& panel = base.gameObject().AddComponent<JoysticksPanel>();
    panel.isMove = true;
    panel.rectTransform = &base;
    panel.handlerbarRect = &finger;
    panel.barRect = &knob;
    panel.mainCanvas = &mainCanvas;
    display.touch = &panel;
}

/// A cover of the whole item in `color` that lets the pointer through.
RectTransform& Cover(const char* name, platform::Transform& item, const Color& color,
                     const ScreenSprites::SpritePtr& sprite = ScreenSprites::Panel()) {
    // Stretched, so a cover follows the item's size; callers may still widen it afterwards, as the
    // selection rim does.
    RectTransform& cover = W::Stretch(name, item);
    W::AddImage(cover, sprite, color);
    return cover;
}

void BuildAddSlotTemplate(MonsterBarUI& bar, platform::Transform& holder) {
    RectTransform& add = W::Place("AddSlot", holder, {0.f, 0.5f}, {0.f, 0.f}, {kSlotSize, kSlotSize});
    // No click is bound in the template: the null handler leaves that to the code that uses the
    // button through addBoxItemUI. The icons and the caption above it do not take the pointer, so
    // they do not block the tap.
    bar.addBoxItemUI = &W::AddButton(add, ScreenSprites::Panel(), Color{0.26f, 0.55f, 0.90f, 1.f}, nullptr);
    W::AddImage(W::Place("Plus", add.transform(), {0.5f, 0.5f}, {0.f, 14.f}, {64.f, 64.f}),
                ScreenSprites::Plus(), Color::White());
    W::AddImage(W::Place("Video", add.transform(), {1.f, 1.f}, {-24.f, -24.f}, {36.f, 36.f}),
                ScreenSprites::VideoMark(), Color::White());
    W::AddText(W::Place("Caption", add.transform(), {0.5f, 0.f}, {0.f, 22.f}, {kSlotSize, 36.f}),
               W::Term("AddSlot"), 26);
}

void BuildItemTemplate(MonsterBarUI& bar, platform::Transform& holder) {
    // The children are created from back to front: the rim, the box and head icons, the dead and
    // lock covers, the remove button, and last the hiding cover. Reordering them changes what
    // covers what.
    RectTransform& root = W::Place("BoxItem", holder, {0.f, 0.5f}, {0.f, 0.f}, {kSlotSize, kSlotSize});
    BoxItemUI& item = root.gameObject().AddComponent<BoxItemUI>();
    item.ClickBtn = &W::AddButton(root, ScreenSprites::Panel(), kSlotBack, nullptr);
    platform::Transform& t = root.transform();

    RectTransform& select = Cover("Selected", t, Color{1.f, 0.85f, 0.2f, 0.9f});
    // On a stretched rect this is added to the parent's size: 135 + 12 = 147, so 6 units stick out
    // on each side.
    select.SetSizeDelta({12.f, 12.f});  // a rim around the item
    item.isSelectNode = &select.transform();
    RectTransform& icon = W::Place("Box", t, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
    item.boxColorIma = &W::AddImage(icon, ScreenSprites::BoxIcon(), Color::White());
    item.boxIconNode = &icon.transform();
    // Shares its place and size with the box icon. Both nodes are handed over separately, so
    // either can be shown without the other.
    RectTransform& head = W::Place("Head", t, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
    item.headIma = &W::AddImage(head, nullptr, Color::White());
    item.headImaNode = &head.transform();

    RectTransform& dead = Cover("Dead", t, Color{0.6f, 0.1f, 0.1f, 0.7f}, ScreenSprites::Cross());
    item.isDieNode = &dead.transform();
    // A child of the dead cover, so it appears and disappears with it and needs no switching of
    // its own.
    RectTransform& revive = W::Place("Revive", dead.transform(), {0.5f, 0.f}, {0.f, 26.f}, {125.f, 46.f});
    item.relifeBtn = &W::AddButton(revive, ScreenSprites::Panel(), Color{0.30f, 0.72f, 0.32f, 1.f}, nullptr);
    W::AddText(W::Stretch("Caption", revive.transform()), W::Term("Revive"), 26);

    RectTransform& lock = Cover("Lock", t, kCover);
    W::AddImage(W::Place("Padlock", lock.transform(), {0.5f, 0.5f}, {0.f, 16.f}, {64.f, 64.f}),
                ScreenSprites::Padlock(), Color::White());
    // Left empty, because the text belongs to a particular slot and not to the template.
    item.lockTipsLab = &W::AddText(
        W::Place("Caption", lock.transform(), {0.5f, 0.f}, {0.f, 22.f}, {kSlotSize, 36.f}), "", 26);
    item.isLockNode = &lock.transform();

    // The outer object is the node to switch and the inner one is the button, so visibility and
    // click stay on separate objects.
    RectTransform& remove = W::Place("Remove", t, {1.f, 1.f}, {-22.f, -22.f}, {52.f, 52.f});
    RectTransform& removeButton = W::Stretch("RemoveButton", remove.transform());
    item.removeBtn =
        &W::AddButton(removeButton, ScreenSprites::Cross(), Color{0.9f, 0.25f, 0.2f, 1.f}, nullptr);
    item.removeNode = &remove.transform();

    RectTransform& hide = Cover("Hide", t, kCover);
    // The one state node that starts inactive. The others are left active, so a copy has to set
    // them to match its box before it is shown.
    hide.gameObject().SetActive(false);
    item.HideNode = &hide.transform();
    bar.boxItemUI = &item;
}

}  // namespace

GameUI& PlayScreensBuilder::BuildGameUI(platform::Transform& parent, RectTransform& mainCanvas) {
    RectTransform& rect = W::Stretch("GameUI", parent);
    GameUI& display = rect.gameObject().AddComponent<GameUI>();
    // The component is added first, because DressScreen takes it and returns the content rect that
    // the widgets below hang from.
    platform::Transform& content = W::DressScreen(display, Color::Clear()).transform();
    // Comes first so that the full-screen play area lies beneath the marker, the bar and the
    // notice.
    BuildTouchPanel(display, content, mainCanvas);

    // The marker sits at the screen centre, so its world position is the centre's screen point.
    RectTransform& aim = W::Place("Aim", content, {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f});
    W::AddImage(aim, ScreenSprites::Crosshair(), Color::White());
    display.starUI = &aim.transform();

    RectTransform& track = W::Place("CaptureBar", content, {0.5f, 0.5f}, {0.f, -110.f}, {320.f, 30.f});
    W::AddImage(track, ScreenSprites::Panel(), Color{0.f, 0.f, 0.f, 0.5f});
    // Stretched over the track, so a fill amount of 1 covers it completely. It starts at 0, an
    // empty bar.
    platform::Image& fill = W::AddImage(W::Stretch("Fill", track.transform()), ScreenSprites::Panel(),
                                        Color{0.45f, 0.95f, 0.35f, 1.f});
    fill.SetFillAmount(0.f);
    display.bar = &fill;

    RectTransform& refused = W::Place("CaptureRefused", content, {0.5f, 0.5f}, {0.f, 190.f}, {720.f, 110.f});
    W::AddImage(refused, ScreenSprites::Panel(), Color{0.85f, 0.25f, 0.2f, 0.9f});
    W::AddText(W::Stretch("Caption", refused.transform()), W::Term("CannotCatch"), 46);
    // Hidden by scale and not by deactivation: the object stays active, and the clip brings it up
    // from 0 and back.
    refused.transform().SetLocalScale(Vector3(0.f));
    display.errorAni = &refused.gameObject().AddComponent<platform::Animation>(RefusedClip());
    return display;
}

MonsterBarUI& PlayScreensBuilder::BuildBoxBar(platform::Transform& parent) {
    RectTransform& rect = platform::RectTransform::Create("BoxBar", &parent);
    // Anchored along the parent's bottom edge. A width delta of 0 then means the parent's full
    // width, while the height is 135 + 40 = 175.
    rect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rect.SetSizeDelta({0.f, kSlotSize + 40.f});
    rect.SetAnchoredPosition({0.f, 150.f});
    MonsterBarUI& bar = rect.gameObject().AddComponent<MonsterBarUI>();

    RectTransform& slots = W::Stretch("Slots", rect.transform());
    platform::HorizontalLayout& layout = slots.gameObject().AddComponent<platform::HorizontalLayout>();
    // With slots 135 wide, the third one starts at 16 + 2 * (135 + 8) = 302 from the container's
    // left edge.
    layout.spacing = 8.f;
    layout.paddingLeft = 16.f;
    bar.barNode = &slots.transform();
    // Scrolling is given the slot container and not the bar, so the bar itself keeps its place.
    rect.gameObject().AddComponent<BoxBarScroll>().content = &slots;

    // The templates wait under an inactive holder beside the container, so a rebuild that
    // empties the container keeps them and they never run themselves.
    RectTransform& holder = W::Stretch("Templates", rect.transform());
    // Deactivated before the templates are built, so their components are added under a parent
    // that is already inactive.
    holder.gameObject().SetActive(false);
    BuildAddSlotTemplate(bar, holder.transform());
    BuildItemTemplate(bar, holder.transform());
    return bar;
}

}  // namespace game
