/*
 * Packs glyph images into one texture, left to right in rows, and remembers each by face, glyph
 * and pixel size. Get rasterises and uploads a glyph the first time it is asked for and answers
 * from the map afterwards. BeginFrame may forget every glyph, so references and texture
 * coordinates from Get must not be kept across it.
 */
#include "platform/app/GlyphAtlas.h"

#include <vector>

#include "platform/app/FontFace.h"

namespace platform {
namespace {

constexpr int kPadding = 1;  // keeps neighbours out of a glyph's filtered edge

}  // namespace

GlyphAtlas::GlyphAtlas() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(kSize * kSize), 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

void GlyphAtlas::BeginFrame() {
    // With kSize 2048, a current row starting below 1024 triggers the clearing.
    if (cursorY_ > kSize / 2) Clear();
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    cursorX_ = cursorY_ = rowHeight_ = 0;
}

// Example: at cursorX_ 2030 a glyph 20 wide needs 2051 columns, more than 2048, so it opens a new
// row below the tallest glyph of the old one.
bool GlyphAtlas::Allocate(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize) return false;
    if (cursorX_ + width + kPadding > kSize) {
        cursorX_ = 0;
        cursorY_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (cursorY_ + height + kPadding > kSize) return false;
    x = cursorX_;
    y = cursorY_;
    cursorX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height + kPadding);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const FontFace& face, int faceId, int glyph, int pixelSize) {
    auto [it, added] = glyphs_.try_emplace({faceId, glyph, pixelSize});
    Glyph& g = it->second;
    // The entry exists before anything is drawn, so blanks and glyphs without room are remembered
    // too, with their advance, and not rasterised again until the atlas is cleared.
    if (!added) return g;
    const float scale = face.ScaleFor(static_cast<float>(pixelSize));
    g.advance = face.Advance(glyph, scale);
    const FontFace::Bitmap bitmap = face.Rasterize(glyph, scale);
    int x = 0, y = 0;
    if (bitmap.coverage.empty() || !Allocate(bitmap.width, bitmap.height, x, y)) return g;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.coverage.data());
    g.width = bitmap.width;
    g.height = bitmap.height;
    g.left = bitmap.left;
    g.top = bitmap.top;
    // The bitmap's first row (its top) sits at texture row y.
    const float size = static_cast<float>(kSize);
    // The bottom has the larger v: a glyph 20 high at row 100 runs from 120/2048 at its bottom to
    // 100/2048 at its top.
    g.uvBottomLeft = {static_cast<float>(x) / size, static_cast<float>(y + bitmap.height) / size};
    g.uvTopRight = {static_cast<float>(x + bitmap.width) / size, static_cast<float>(y) / size};
    g.placed = true;
    return g;
}

}  // namespace platform
