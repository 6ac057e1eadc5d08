#pragma once

#include <map>
#include <tuple>

#include "platform/app/GlApi.h"
#include "platform/math/Vector.h"

namespace platform {

class FontFace;

/// Glyph images of the sizes the frame draws, packed in rows into one coverage texture that
/// samples as white with the coverage as alpha. Glyphs are rasterised on first use; a full
/// atlas is emptied at the start of the next frame.
class GlyphAtlas {
public:
    /// Width and height of the texture. [Units: px]
    static constexpr int kSize = 2048;

    /// A glyph at one pixel size. [Units: px]
    struct Glyph {
        int width = 0, height = 0;  // 0 x 0 for blanks
        int left = 0, top = 0;      // top-left corner from the pen on the baseline (y up)
        float advance = 0.f;
        Vector2 uvBottomLeft{0.f}, uvTopRight{0.f};
        bool placed = false;  // false: blank, or no room left this frame
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    GLuint texture() const { return texture_; }
    /// Empties the atlas when more than half of it is used, so that glyphs of past frames make
    /// room for the coming ones.
    void BeginFrame();
    /// `faceId` tells the faces apart in the atlas.
    const Glyph& Get(const FontFace& face, int faceId, int glyph, int pixelSize);

private:
    void Clear();
    /// Top-left of a free area of that size, or false when the atlas is full.
    bool Allocate(int width, int height, int& x, int& y);

    GLuint texture_ = 0;
    std::map<std::tuple<int, int, int>, Glyph> glyphs_;
    int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
};

}  // namespace platform
