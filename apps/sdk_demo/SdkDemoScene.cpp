/*
 * Builds the demo screen in code: a canvas carrying the demo component, a grey advert area, and a
 * grid of buttons made from a table of labels and member functions. A click on a button raises a
 * shared counter and calls the table's function on the demo component. The returned scene holds
 * references to the demo and the buttons plus that counter, so a caller can press the buttons by
 * position and compare the count with the number of presses.
 */
#include "apps/sdk_demo/SdkDemoScene.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sdk_demo {
namespace {

using zrg::ZanroSDKDemo;
using Handler = void (ZanroSDKDemo::*)();

// The order here is the order on screen, left to right and then down, and also the order of the
// scene's button list. The 31 entries fill 11 rows of three columns, the last with one button.
const std::pair<const char*, Handler> kHandlers[] = {
    {"Init", &ZanroSDKDemo::OnButton_Init},
    {"SetLogEnable", &ZanroSDKDemo::OnButton_SetLogEnable},
    {"UserSource", &ZanroSDKDemo::OnButton_UserSource},
    {"CommonCallback", &ZanroSDKDemo::OnButton_CommonCallback},
    {"SetGameFocusListener", &ZanroSDKDemo::OnButton_SetGameFocusListener},
    {"ShowRewardAd", &ZanroSDKDemo::OnButton_ShowRewardAd},
    {"ShowInterstitialAd", &ZanroSDKDemo::OnButton_ShowInterstitialAd},
    {"IsReadyIV", &ZanroSDKDemo::OnButton_IsReadyIV},
    {"IsReadyRV", &ZanroSDKDemo::OnButton_IsReadyRV},
    {"ShowBanner", &ZanroSDKDemo::OnButton_ShowBanner},
    {"HideBanner", &ZanroSDKDemo::OnButton_HideBanner},
    {"ShowNativeAd", &ZanroSDKDemo::OnShowNativeAd},
    {"LevelStart", &ZanroSDKDemo::OnButton_LevelStart},
    {"LevelSucc", &ZanroSDKDemo::OnButton_LevelSucc},
    {"LevelFailed", &ZanroSDKDemo::OnButton_LevelFailed},
    {"LevelRetry", &ZanroSDKDemo::OnButton_LevelRetry},
    {"LevelBack", &ZanroSDKDemo::OnButton_LevelBack},
    {"LogEventClick", &ZanroSDKDemo::OnButton_LogEventClick},
    {"GetChannel", &ZanroSDKDemo::OnButton_GetChannel},
    {"Review", &ZanroSDKDemo::OnButton_ReviewBtn},
    {"OpenPrivacyUrl", &ZanroSDKDemo::OnButton_OpenPrivacyUrl},
    {"OpenUserTerm", &ZanroSDKDemo::OnButton_OpenUserTermBtn},
    {"OpenMoreGame", &ZanroSDKDemo::OnButton_OpenMoreGame},
    {"OpenLocalPush", &ZanroSDKDemo::OnButton_OpenLocalPush},
    {"showPictureCross", &ZanroSDKDemo::OnButton_showPictureCross},
    {"removePictureCross", &ZanroSDKDemo::OnButton_removePictureCross},
    {"showMoreGameIcon", &ZanroSDKDemo::OnButton_showMoreGameIcon},
    {"removeMoreGameIcon", &ZanroSDKDemo::OnButton_removeMoreGameIcon},
    {"GetConfigStr", &ZanroSDKDemo::OnButton_GetConfigStr},
    {"GetConfigInt", &ZanroSDKDemo::OnButton_GetConfigInt},
    {"GetConfigBool", &ZanroSDKDemo::OnButton_GetConfigBool},
};

// Canvas units from the canvas' top-left corner (the reference screen is 1080 x 1920).
constexpr int kColumns = 3;
// With the pitch below, this leaves gaps of 10 units between columns and 20 between rows. The
// columns are centred at 190, 540 and 890, so the grid spans 20 to 1060 of the 1080 units. The
// eleventh row is centred at 420 + 10 * 140 = 1820 and ends at 1880, so a twelfth would run off
// the 1920 unit screen.
constexpr platform::Vector2 kButtonSize{340.f, 120.f};
constexpr platform::Vector2 kPitch{350.f, 140.f};
constexpr float kFirstColumnX = 190.f;
constexpr float kFirstRowY = 420.f;
// The area covers 20 to 320 units down from the top, which leaves 40 units before the first row of
// buttons starts at 360.
constexpr platform::Vector2 kAdvertCentre{540.f, 170.f};
constexpr platform::Vector2 kAdvertSize{1040.f, 300.f};

platform::RectTransform& TopLeftRect(const std::string& name, platform::Transform& parent,
                                     const platform::Vector2& centreFromTopLeft,
                                     const platform::Vector2& size) {
    platform::RectTransform& rect = platform::RectTransform::Create(name, &parent);
    // Both anchors sit on the parent's top-left corner, so the size delta is the size itself.
    // Since y grows upwards in the canvas, the distance down is negated: a centre of (540, 170)
    // becomes the position (540, -170).
    rect.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({centreFromTopLeft.x, -centreFromTopLeft.y});
    return rect;
}

void AddLabel(platform::RectTransform& parent, const std::string& label) {
    platform::RectTransform& rect = platform::RectTransform::Create(label + " label", &parent.transform());
    // The anchors stretch the label over its parent, and a zero size delta adds no margin, so the
    // label follows the size of the button.
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    platform::Text& text = rect.gameObject().AddComponent<platform::Text>();
    text.text = label;
    text.fontSize = 30;
    text.color = platform::Color::Black();
    // The label covers the whole button, so it is left out of pointer hits to let a press reach
    // the button below.
    text.raycastTarget = false;
}

}  // namespace

SdkDemoScene SdkDemoScene::Build() {
    SdkDemoScene scene;
    platform::RectTransform& canvasRect = platform::RectTransform::Create("SDK demo canvas");
    canvasRect.gameObject().AddComponent<platform::Canvas>();
    ZanroSDKDemo& demo = canvasRect.gameObject().AddComponent<ZanroSDKDemo>();
    scene.demo = &demo;

    platform::RectTransform& advert =
        TopLeftRect("native advert area", canvasRect.transform(), kAdvertCentre, kAdvertSize);
    platform::Image& nativeImage = advert.gameObject().AddComponent<platform::Image>();
    nativeImage.color = {0.85f, 0.85f, 0.85f, 1.f};
    nativeImage.raycastTarget = false;
    demo.nativeImage = &nativeImage;

    int index = 0;
    for (const auto& [label, handler] : kHandlers) {
        // Index 4, for example, falls in column 1 of row 1 and is centred at (540, 560).
        const platform::Vector2 centre{kFirstColumnX + kPitch.x * static_cast<float>(index % kColumns),
                                       kFirstRowY + kPitch.y * static_cast<float>(index / kColumns)};
        platform::RectTransform& rect = TopLeftRect(label, canvasRect.transform(), centre, kButtonSize);
        rect.gameObject().AddComponent<platform::Image>().color = {0.55f, 0.75f, 0.95f, 1.f};
        platform::Button& button = rect.gameObject().AddComponent<platform::Button>();
        // Captures by value, because the click comes long after this loop and its locals are gone.
        // Copying the shared pointer keeps one counter for all buttons and for the returned scene.
        // The reference to the demo is looked up at each click, and no handler is called when it
        // gives null.
        button.onClick.Add([target = scene.demo, handler = handler, clicks = scene.clicks] {
            ++*clicks;
            if (ZanroSDKDemo* screen = target.get()) (screen->*handler)();
        });
        AddLabel(rect, label);
        scene.buttons.push_back({label, &button});
        ++index;
    }
    return scene;
}

platform::Vector2 SdkDemoScene::ScreenPoint(const platform::Button& button) {
    // Corners 0 and 2 are taken as diagonally opposite, so their average is the centre. On a 1080
    // x 1920 screen the first button has corners (20, 1440) and (360, 1560), which gives (190,
    // 1500). The button must share its object with a RectTransform, as those made by Build do.
    const auto corners = button.GetComponent<platform::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
}

}  // namespace sdk_demo
