/*
 * Assembles three UI screens in code: widgets are placed under a parent transform, styled, and
 * wired to the screen component that handles their clicks. The public builders share one path:
 * MakeScreen makes the full-size object with its component and hands back the content rect, then
 * the helpers hang captions, buttons and panels below it. Nodes the component needs later are
 * stored into its fields on the way. The click lambdas hold a Ref to the component, so it has to
 * exist before the buttons are made.
 */
#include "game/content/MenuScreensBuilder.h"

#include <functional>
#include <string>
#include <tuple>

#include "game/content/ScreenSprites.h"
#include "game/content/ScreenWidgets.h"
#include "game/screens/GameOverUI.h"
#include "game/screens/LangIma.h"
#include "game/screens/MainPageUI.h"
#include "game/screens/SettingUI.h"
#include "game/screens/XAdaptor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using platform::Color;
using platform::RectTransform;
using platform::Vector2;
using W = ScreenWidgets;

// The settings backdrop: at 0.6 alpha the view behind it is darkened but still visible.
const Color kDim{0.f, 0.f, 0.f, 0.6f};
const Color kPanel{0.96f, 0.94f, 0.88f, 1.f};
const Color kInkDark{0.18f, 0.16f, 0.14f, 1.f};
const Color kGo{0.30f, 0.72f, 0.32f, 1.f};
const Color kCalm{0.30f, 0.52f, 0.85f, 1.f};
// Serves the off state of a switch and also the privacy button, so a change here recolours both.
const Color kOff{0.55f, 0.55f, 0.55f, 1.f};
const Color kClose{0.85f, 0.30f, 0.26f, 1.f};

/// A screen object filling `parent` with its component T, dressed as a screen.
template <class T>
T& MakeScreen(const char* name, platform::Transform& parent, RectTransform*& content, const Color& backdrop) {
    // The component has to be added before DressScreen, which takes it as an argument and returns
    // the rect that `content` then points at. Callers pass a null `content` and may use it once
    // this returns.
    RectTransform& rect = W::Stretch(name, parent);
    T& screen = rect.gameObject().AddComponent<T>();
    content = &W::DressScreen(screen, backdrop);
    return screen;
}

/// A button with a centred caption (a term of the screens).
platform::Button& CaptionButton(const char* name, platform::Transform& parent, const Vector2& anchor,
                                const Vector2& offset, const Vector2& size, const Color& color,
                                const char* term, std::function<void()> onClick) {
    // The placed object carries both the image and the click. The caption is a stretched child, so
    // it follows the button whatever `size` is.
    RectTransform& rect = W::Place(name, parent, anchor, offset, size);
    platform::Button& button = W::AddButton(rect, ScreenSprites::Panel(), color, std::move(onClick));
    W::AddText(W::Stretch("Caption", rect.transform()), W::Term(term), 44);
    return button;
}

/// One switch row of the settings: its caption on the left, a button on the right showing
/// the on node or the off node.
void SwitchRow(platform::Transform& panel, const char* term, float y, std::function<void()> onClick,
               platform::Ref<platform::Transform>& onNode, platform::Ref<platform::Transform>& offNode) {
    // The term also names the objects: "Sound" gives "SoundCaption" and "SoundSwitch".
    W::AddText(W::Place(std::string(term) + "Caption", panel, {0.5f, 1.f}, {-170.f, y}, {380.f, 100.f}),
               W::Term(term), 48, kInkDark);
    RectTransform& toggle =
        W::Place(std::string(term) + "Switch", panel, {0.5f, 1.f}, {200.f, y}, {240.f, 100.f});
    W::AddButton(toggle, ScreenSprites::Panel(), Color::White(), std::move(onClick));
    // Both states cover the same toggle and both are left active here; showing just one is up to
    // the owner of `onNode` and `offNode`. Their images let the pointer through, so a tap reaches
    // the toggle's button in either state. The tuple holds the address of the Ref, so the
    // assignment at the end of the body writes the caller's field and not a copy.
    for (auto [node, color, caption] :
         {std::tuple{&onNode, kGo, "SwitchOn"}, std::tuple{&offNode, kOff, "SwitchOff"}}) {
        RectTransform& state = W::Stretch(caption, toggle.transform());
        W::AddImage(state, ScreenSprites::Panel(), color);
        W::AddText(W::Stretch("Caption", state.transform()), W::Term(caption), 44);
        *node = &state.transform();
    }
}

}  // namespace

MainPageUI& MenuScreensBuilder::BuildMainPage(platform::Transform& parent) {
    RectTransform* content = nullptr;
    MainPageUI& page = MakeScreen<MainPageUI>("MainPage", parent, content, Color::Clear());
    // The handlers outlive this function, so they copy this Ref instead of referring to a local.
    platform::Ref<MainPageUI> self(&page);

    // Hangs under page.bg, not under the content, so MakeScreen must have filled that field by
    // now.
    RectTransform& banner =
        W::Place("Banner", page.bg->transform(), {0.5f, 1.f}, {0.f, -150.f}, {1080.f, 300.f});
    W::AddImage(banner, nullptr, Color{0.f, 0.f, 0.f, 0.35f});
    // The caption and the settings button hang from the top edge, kept clear of a notch.
    RectTransform& top = W::Stretch("SafeArea", content->transform());
    top.gameObject().AddComponent<XAdaptor>();
    page.levelLab =
        &W::AddText(W::Place("Level", top.transform(), {0.5f, 1.f}, {0.f, -150.f}, {900.f, 140.f}), "", 88);

    RectTransform& start = W::Place("Start", content->transform(), {0.5f, 0.f}, {0.f, 520.f}, {520.f, 190.f});
    W::AddButton(start, ScreenSprites::Panel(), kGo, [self] { self->StartGameClick(); });
    // The start word is a picture, not a term: its image gets no sprite here, and LangIma receives
    // the two sprites to choose from.
    RectTransform& word = W::Place("Word", start.transform(), {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 60.f});
    W::AddImage(word, nullptr, Color::White());
    LangIma& lang = word.gameObject().AddComponent<LangIma>();
    lang.CNIma = ScreenSprites::StartWordCN();
    lang.ENIma = ScreenSprites::StartWordEN();

    // A child of the safe area, so it shifts together with the level caption.
    CaptionButton("Settings", top.transform(), {1.f, 1.f}, {-150.f, -340.f}, {240.f, 100.f}, kCalm,
                  "SettingsButton", [self] { self->OpenSettingClick(); });
    return page;
}

SettingUI& MenuScreensBuilder::BuildSettings(platform::Transform& parent) {
    RectTransform* content = nullptr;
    SettingUI& settings = MakeScreen<SettingUI>("Settings", parent, content, kDim);
    platform::Ref<SettingUI> self(&settings);

    RectTransform& panel = W::Place("Panel", content->transform(), {0.5f, 0.5f}, {0.f, 0.f}, {860.f, 1120.f});
    // The last argument makes the panel take the pointer, so a tap between its buttons stops here
    // instead of reaching what lies behind.
    W::AddImage(panel, nullptr, kPanel, true);
    platform::Transform& p = panel.transform();
    W::AddText(W::Place("Title", p, {0.5f, 1.f}, {0.f, -90.f}, {700.f, 110.f}), W::Term("SettingsTitle"), 64,
               kInkDark);
    // Rows are placed by their distance from the panel's top edge: -250 and -400 with widgets 100
    // high leave a gap of 50.
    SwitchRow(
        p, "Sound", -250.f, [self] { self->ChangeAudioClick(); }, settings.audioOnNode,
        settings.audioOffNode);
    SwitchRow(
        p, "Vibration", -400.f, [self] { self->ChangeShakeClick(); }, settings.shakeOnNode,
        settings.shakeOffNode);
    // The pair sits 190 to either side of the centre line: 380 apart and 340 wide, which leaves 40
    // between them.
    CaptionButton("LastLevel", p, {0.5f, 1.f}, {-190.f, -580.f}, {340.f, 110.f}, kCalm, "LastLevel",
                  [self] { self->LastLevel(); });
    CaptionButton("NextLevel", p, {0.5f, 1.f}, {190.f, -580.f}, {340.f, 110.f}, kCalm, "NextLevel",
                  [self] { self->NextLevel(); });
    CaptionButton("Privacy", p, {0.5f, 1.f}, {0.f, -760.f}, {560.f, 110.f}, kOff, "PrivacyPolicy",
                  [self] { self->InFoClick(); });
    RectTransform& close = W::Place("Close", p, {1.f, 1.f}, {-70.f, -70.f}, {96.f, 96.f});
    W::AddButton(close, ScreenSprites::Cross(), kClose, [self] { self->CloseMe(); });
    return settings;
}

GameOverUI& MenuScreensBuilder::BuildGameOver(platform::Transform& parent) {
    RectTransform* content = nullptr;
    GameOverUI& over = MakeScreen<GameOverUI>("GameOver", parent, content, Color{0.f, 0.f, 0.f, 0.7f});
    platform::Ref<GameOverUI> self(&over);

    // `node` refers to the screen's own field, so the write through a const Panel at the end of
    // the loop still lands in `over`.
    struct Panel {
        const char* name;
        platform::Ref<platform::Transform>& node;
        Color color;
        const char* title;
        const char* button;
        std::function<void()> onBack;
    };
    for (const Panel& spec : {Panel{"Win", over.winNode, Color{0.98f, 0.80f, 0.28f, 1.f}, "WinTitle",
                                    "WinContinue", [self] { self->WinBackToMainClick(); }},
                              Panel{"Lose", over.loseNode, Color{0.45f, 0.50f, 0.62f, 1.f}, "LoseTitle",
                                    "LoseBack", [self] { self->LoseBackToMainClick(); }}}) {
        // Both panels take the same place and are left active, so they overlap until one is
        // hidden. PlayLog::Update reads the active flag of winNode to tell a win from a loss, so
        // winNode has to remain the object that is switched.
        RectTransform& panel =
            W::Place(spec.name, content->transform(), {0.5f, 0.5f}, {0.f, 260.f}, {860.f, 640.f});
        W::AddImage(panel, nullptr, spec.color, true);
        W::AddText(W::Place("Title", panel.transform(), {0.5f, 1.f}, {0.f, -170.f}, {760.f, 160.f}),
                   W::Term(spec.title), 84, kInkDark);
        CaptionButton("Back", panel.transform(), {0.5f, 0.f}, {0.f, 150.f}, {460.f, 130.f}, kGo, spec.button,
                      spec.onBack);
        spec.node = &panel.transform();
    }
    // A bare rect without an image: it marks out 900 by 460 units above the bottom edge.
    over.nativeAD = &W::Place("NativeAd", content->transform(), {0.5f, 0.f}, {0.f, 420.f}, {900.f, 460.f});
    return over;
}

}  // namespace game
