/*
 * Draws text in two steps: LayOut decodes it into lines of glyphs with pen positions and widths,
 * then Draw aligns those lines in the box and adds one quad per visible glyph. The widths must be
 * complete before anything is placed, because centred and right-aligned lines start from them.
 * Both steps ask the atlas for glyphs at the same whole pixel size.
 */
#include "platform/app/TextDrawer.h"

#include <cmath>

#include "platform/app/QuadBatch.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kNoFace = -1;  // no glyph before: nothing to kern with

/// The next code point of UTF-8 text; a malformed sequence reads as U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
    // The shift keeps just the payload bits of the lead byte: 5, 4 or 3 for 1, 2 or 3 extra bytes.
    // For C3 A9 the lead gives 3 and the next byte 0x29, so the result is 0xE9.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // The index has moved past the lead byte only, so decoding resumes at the byte that broke
        // the sequence.
        if ((next & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra);
    return cp;
}

// Relies on the anchors being numbered row by row, three to a row: value 5 is column 2, row 1, so
// middle right.
int HorizontalPlace(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int VerticalPlace(TextAnchor a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower

}  // namespace

std::vector<TextDrawer::Line> TextDrawer::LayOut(std::string_view text, int pixelSize) {
    // There is one line from the start, so lines.back() is valid, and a trailing newline yields an
    // empty last line that still takes up height.
    std::vector<Line> lines(1);
    FontSet::Choice previous{kNoFace, 0};
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        if (cp == U'\n') {
            lines.emplace_back();
            previous = {kNoFace, 0};
            continue;
        }
        Line& line = lines.back();
        const FontSet::Choice choice = fonts_.Pick(cp);
        const FontFace& face = *fonts_.faces()[static_cast<std::size_t>(choice.face)];
        // Glyph numbers mean something only within their own face, so a pair from two faces is not
        // kerned.
        if (previous.face == choice.face)
            line.width +=
                face.Kerning(previous.glyph, choice.glyph, face.ScaleFor(static_cast<float>(pixelSize)));
        // The position is taken after kerning but before the advance, so the width so far doubles
        // as the pen.
        line.glyphs.push_back({choice, line.width});
        line.width += atlas_.Get(face, choice.face, choice.glyph, pixelSize).advance;
        previous = choice;
    }
    return lines;
}

void TextDrawer::Draw(QuadBatch& batch, std::string_view text, float pixelSize, TextAnchor alignment,
                      const Box& box, const Color& color) {
    const int size = static_cast<int>(std::lround(pixelSize));
    if (size < 1 || fonts_.empty() || text.empty()) return;
    const std::vector<Line> lines = LayOut(text, size);

    // The first face sets the metrics for all lines, so a glyph from another face does not change
    // the spacing.
    const FontFace& primary = *fonts_.faces().front();
    const float scale = primary.ScaleFor(static_cast<float>(size));
    const float ascent = static_cast<float>(primary.ascent()) * scale;
    const float glyphHeight = static_cast<float>(primary.ascent() - primary.descent()) * scale;
    const float lineHeight = glyphHeight + static_cast<float>(primary.lineGap()) * scale;
    const float blockHeight = glyphHeight + lineHeight * static_cast<float>(lines.size() - 1);
    const int vertical = VerticalPlace(alignment);
    // Measured upwards from the box's bottom: for a box 100 high and a block of 40, the top is at
    // 100, 70 or 40.
    const float top = vertical == 0   ? box.size.y
                      : vertical == 1 ? (box.size.y + blockHeight) * 0.5f
                                      : blockHeight;

    float baseline = top - ascent;
    for (const Line& line : lines) {
        // The factor 0, 1 or 2 times half the spare width: a line of 60 in a box of 100 starts at
        // 0, 20 or 40. A line wider than the box gives a negative start when centred or
        // right-aligned.
        const float start = (box.size.x - line.width) * 0.5f * static_cast<float>(HorizontalPlace(alignment));
        for (const Placed& placed : line.glyphs) {
            const FontSet::Choice& c = placed.choice;
            const GlyphAtlas::Glyph& g =
                atlas_.Get(*fonts_.faces()[static_cast<std::size_t>(c.face)], c.face, c.glyph, size);
            if (!g.placed) continue;
            // Whole pixels keep unrotated glyphs sharp under linear filtering.
            const Vector2 local{start + placed.x + static_cast<float>(g.left),
                                baseline + static_cast<float>(g.top - g.height)};
            const Vector2 corner = glm::round(box.origin + box.xAxis * local.x + box.yAxis * local.y);
            const Vector2 across = box.xAxis * static_cast<float>(g.width);
            const Vector2 up = box.yAxis * static_cast<float>(g.height);
            batch.Add(atlas_.texture(), {corner, corner + up, corner + up + across, corner + across},
                      g.uvBottomLeft, g.uvTopRight, color);
        }
        baseline -= lineHeight;
    }
}

}  // namespace platform
