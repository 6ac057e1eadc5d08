/*
 * Reads a font file whole into memory and answers glyph questions through stb_truetype. Load is
 * the one way to get a face, and it returns one only after the font tables have parsed, so the
 * other methods work on ready data without checking. Callers turn a pixel height into a scale with
 * ScaleFor first and pass that scale to Advance, Kerning and Rasterize.
 */
#include "platform/app/FontFace.h"

#include <fstream>
#include <iterator>

#include "platform/log/Log.h"

namespace platform {

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("cannot read the font file " + path, "Renderer");
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    face->path_ = path;
    face->data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // stb_truetype keeps pointers into data_ instead of copying it, so the bytes must stay
    // unchanged for as long as the face lives.
    const int offset = stbtt_GetFontOffsetForIndex(face->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info_, face->data_.data(), offset)) {
        Log::Error("the font file " + path + " is not a TrueType font", "Renderer");
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->info_, &face->ascent_, &face->descent_, &face->lineGap_);
    return face;
}

int FontFace::GlyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&info_, static_cast<int>(codePoint));
}

float FontFace::ScaleFor(float pixelHeight) const { return stbtt_ScaleForPixelHeight(&info_, pixelHeight); }

float FontFace::Advance(int glyph, float scale) const {
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &leftBearing);
    return static_cast<float>(advance) * scale;
}

float FontFace::Kerning(int glyph, int next, float scale) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&info_, glyph, next)) * scale;
}

FontFace::Bitmap FontFace::Rasterize(int glyph, float scale) const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_, glyph, scale, scale, &x0, &y0, &x1, &y1);
    Bitmap bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    bitmap.top = -y0;  // stb measures y downwards from the baseline
    // A blank such as a space has an empty box; it comes back with no coverage and zero offsets.
    if (bitmap.width <= 0 || bitmap.height <= 0) return Bitmap{};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width * bitmap.height));
    stbtt_MakeGlyphBitmap(&info_, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                          scale, glyph);
    return bitmap;
}

}  // namespace platform
