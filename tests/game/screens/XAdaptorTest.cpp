#include <gtest/gtest.h>

#include <string>

#include "game/screens/XAdaptor.h"
#include "platform/core/SceneTestContext.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestScene.h"

namespace game {
namespace {

struct Case {
    const char* model;
    int width, height;
    bool notched;
};

TEST(XAdaptorTest, ModelNumbersDecideBeforeTheScreenShape) {
    const Case cases[] = {
        // No model of the family: the screen's shape decides, strictly above 1.95.
        {"ThinkPad X1 Carbon", 1080, 2340, true},
        {"ThinkPad X1 Carbon", 1080, 1920, false},
        {"ThinkPad X1 Carbon", 1000, 1950, false},
        {"ThinkPad X1 Carbon", 2340, 1080, false},
        // Major 12 with minor 8 is never notched, whatever the screen.
        {"iPhone12,8", 1080, 2340, false},
        {"iPhone12,1", 1080, 1920, true},
        {"iPhone11,2", 1080, 1920, true},
        {"iPhone10,3", 1080, 1920, true},
        {"iPhone10,6", 1080, 1920, true},
        {"iPhone14,5", 2340, 1080, true},
        // Numbers that say nothing fall back to the screen.
        {"iPhone10,4", 1080, 1920, false},
        {"iPhone10,4", 1080, 2340, true},
        {"iPhone9,1", 1080, 1920, false},
        {"iPhone9,1", 1080, 2340, true},
        {"iPhone12", 1080, 1920, false},
        {"iPhone12", 1080, 2340, true},
        {"iPhoneX,1", 1080, 1920, false},
        {"iPhone12,a", 1080, 1920, false},
        // Every occurrence of the prefix goes, once; a third part is ignored.
        {"iPhoneiPhone11,2", 1080, 1920, true},
        {"iPhone11,2,7", 1080, 1920, true},
        {"iPiPhonehone11,2", 1080, 1920, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XAdaptor::IsNotchedScreen(c.model, c.width, c.height), c.notched)
            << c.model << " on " << c.width << "x" << c.height;
}

// The scene's rectangle is pulled down only on a tall screen (this machine names no phone).
TEST(XAdaptorTest, PullsTheTopEdgeDownAtCreationOnATallScreen) {
    ASSERT_EQ(platform::DeviceInfo::Model().find(XAdaptor::deviceModelPrefix), std::string::npos);
    for (const auto& [height, expectedTop] : {std::pair{2340, -65.f}, std::pair{1920, -5.f}}) {
        platform::SceneTestContext ctx;
        platform::Screen::SetResolution(1080, height);
        platform::Canvas& canvas = platform::test::MakeCanvas();
        platform::RectTransform& rect = platform::RectTransform::Create("Top", &canvas.transform());
        rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect.SetOffsetMax({12.f, -5.f});
        XAdaptor& adaptor = rect.gameObject().AddComponent<XAdaptor>();
        EXPECT_EQ(adaptor.adaptRect.get(), &rect);
        EXPECT_FLOAT_EQ(rect.offsetMax().x, 12.f);
        EXPECT_FLOAT_EQ(rect.offsetMax().y, expectedTop) << "screen height " << height;
    }
}

}  // namespace
}  // namespace game
