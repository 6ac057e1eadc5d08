#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <stb/stb_truetype.h>

namespace platform {

/// One face of a TrueType font file (the first face of a collection), read whole into memory;
/// metrics and glyph images through stb_truetype. Glyph 0 is the face's "missing" glyph.
class FontFace {
public:
    /// An 8-bit coverage image of a glyph, rows from the top; `left` and `top` place its
    /// top-left corner relative to the pen on the baseline (x right, y up). [Units: px]
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// The face, or nullptr (with an error naming the file) when it cannot be read.
    static std::unique_ptr<FontFace> Load(const std::string& path);

    const std::string& path() const { return path_; }
    /// 0 when the face has no glyph for the code point.
    int GlyphIndex(char32_t codePoint) const;
    /// Factor from font units to pixels for glyphs `pixelHeight` tall (ascent to descent).
    float ScaleFor(float pixelHeight) const;
    /// Ascent above the baseline, descent below it (negative) and the gap between lines,
    /// in font units.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineGap() const { return lineGap_; }
    /// Pen advance after the glyph, and the kerning between two glyphs. [Units: px]
    float Advance(int glyph, float scale) const;
    float Kerning(int glyph, int next, float scale) const;
    Bitmap Rasterize(int glyph, float scale) const;

private:
    FontFace() = default;

    std::string path_;
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace platform
