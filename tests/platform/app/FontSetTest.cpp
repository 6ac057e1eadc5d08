/*
 * Checks how FontSet chooses a face and glyph for a code point, and how FontFace loads and
 * rasterizes a font file. The choice tests need both installed fonts, while a file that cannot be
 * used yields null and one logged error naming its path.
 */
#include "platform/app/FontSet.h"

#include <gtest/gtest.h>

#include "platform/log/CaptureSink.h"

namespace platform {
namespace {

TEST(FontSetTest, LatinFromTheLatinFaceAndChineseFromTheChineseFace) {
    const FontSet fonts;
    ASSERT_EQ(fonts.faces().size(), 2u) << "both font files must be installed (scripts/setup)";
    EXPECT_EQ(fonts.faces()[0]->path(), FontSet::kLatinFont);

    struct Case {
        char32_t codePoint;
        int face;
    };
    // Face 0 is the Latin font and face 1 the Chinese one, which also serves the full-width
    // exclamation mark U+FF01. A glyph index of 0 would mean the face lacks the character.
    for (const Case c : {Case{U'A', 0}, Case{U'é', 0}, Case{U'你', 1}, Case{U'好', 1}, Case{U'\uff01', 1}}) {
        const FontSet::Choice choice = fonts.Pick(c.codePoint);
        EXPECT_EQ(choice.face, c.face) << static_cast<unsigned>(c.codePoint);
        EXPECT_NE(choice.glyph, 0) << static_cast<unsigned>(c.codePoint);
    }
    // A character no face has: the first face's missing glyph.
    const FontSet::Choice missing = fonts.Pick(U'\U0010FFFD');
    EXPECT_EQ(missing.face, 0);
    EXPECT_EQ(missing.glyph, 0);
}

TEST(FontSetTest, CollectionFileGivesItsFirstFace) {
    const auto face = FontFace::Load(FontSet::kChineseFont);
    ASSERT_NE(face, nullptr);
    EXPECT_GT(face->ascent(), 0);
    // Descent is measured from the baseline with up as positive, so it is negative.
    EXPECT_LT(face->descent(), 0);
    const FontFace::Bitmap bitmap = face->Rasterize(face->GlyphIndex(U'你'), face->ScaleFor(32.f));
    EXPECT_GT(bitmap.width, 10);
    EXPECT_GT(bitmap.height, 10);
    EXPECT_GT(bitmap.top, 0);
}

TEST(FontSetTest, UnreadableFileIsNamed) {
    const CaptureSink log;
    EXPECT_EQ(FontFace::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "/nonexistent/font.ttf"), 1);
    // A file that is there but is no font.
    EXPECT_EQ(FontFace::Load("/etc/hostname"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "/etc/hostname"), 1);
}

}  // namespace
}  // namespace platform
