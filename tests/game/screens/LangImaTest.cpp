/*
 * Checks that LangIma picks one of two pictures from the localized term "Lang", once, on its first
 * frame. Each case loads its own terms into the shared GameSet, picks a language, builds an image
 * with the component and steps one frame. It then changes the language to show that the choice is
 * not made again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/screens/LangIma.h"
#include "game/world/GameSet.h"
#include "platform/core/SceneTestContext.h"
#include "platform/localization/Localization.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestScene.h"

namespace game {
namespace {

std::shared_ptr<const platform::Sprite> SpriteOf(int width, int height) {
    return std::make_shared<platform::Sprite>(std::make_shared<platform::Texture2D>(width, height));
}

struct LangCase {
    const char* terms;
    platform::Language language;
    const char* expected;  // "CN" or "EN"
};

TEST(LangImaTest, ChoosesTheLanguagesPictureOnItsFirstFrameAtItsNativeSize) {
    // Only the text "EN" selects ENIma. A missing English entry and an unexpected value such as
    // "FR" both end at CNIma.
    const LangCase cases[] = {
        {R"({"Lang": {"zh": "CN", "en": "EN"}})", platform::Language::English, "EN"},
        {R"({"Lang": {"zh": "CN", "en": "EN"}})", platform::Language::Chinese, "CN"},
        {R"({"Lang": {"zh": "CN"}})", platform::Language::English, "CN"},  // no translation
        {R"({"Lang": {"zh": "CN", "en": "FR"}})", platform::Language::English, "CN"},
    };
    for (const LangCase& c : cases) {
        // A new context for each case gives the component a first frame of its own.
        platform::SceneTestContext ctx;
        const platform::Result<platform::Localization> load = platform::Localization::Parse(c.terms, "terms");
        ASSERT_TRUE(load) << load.error().message;
        GameSet::instance().localization = *load;
        GameSet::instance().localization.SetCurrentLanguage(c.language);

        platform::Image& image = platform::test::MakeImage("Word", platform::test::MakeCanvas().transform(),
                                                           {100.f, 100.f}, {10.f, 10.f});
        LangIma& lang = image.gameObject().AddComponent<LangIma>();
        // Both pictures must be in place before the first step, when the choice is made. Their
        // sizes differ, so the size check below also tells which one was applied.
        lang.CNIma = SpriteOf(120, 40);
        lang.ENIma = SpriteOf(160, 50);
        EXPECT_EQ(image.sprite, nullptr);  // nothing happens before the first frame
        ctx.Step();
        const auto& chosen = std::string(c.expected) == "EN" ? lang.ENIma : lang.CNIma;
        EXPECT_EQ(image.sprite, chosen) << c.terms;
        EXPECT_EQ(lang.targetImage.get(), &image);
        EXPECT_EQ(image.rectTransform()->rect().size(), chosen->nativeSize());

        // A later change of language leaves the picture as it is.
        GameSet::instance().localization.SetCurrentLanguage(platform::Language::Chinese);
        // The first case gives this check its force: its term changes from "EN" to "CN", so a
        // second look would swap the picture. In the other cases CNIma is already showing.
        ctx.Step();
        EXPECT_EQ(image.sprite, chosen);
    }
}

}  // namespace
}  // namespace game
