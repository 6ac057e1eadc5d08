#pragma once

#include <string_view>
#include <vector>

#include "platform/app/FontSet.h"
#include "platform/app/GlyphAtlas.h"
#include "platform/math/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class QuadBatch;

/// Lays out UTF-8 text in a box on the screen and adds its glyphs to a quad batch. Lines
/// break at '\n' only; each line is aligned in the box, and the block of lines too.
class TextDrawer {
public:
    /// Where a text goes, in screen pixels: the box's bottom-left corner, the unit vectors
    /// of its x and y axes (a rotated text has turned axes) and its size along them.
    struct Box {
        Vector2 origin{0.f};
        Vector2 xAxis{1.f, 0.f};
        Vector2 yAxis{0.f, 1.f};
        Vector2 size{0.f};
    };

    /// Starts a frame: see GlyphAtlas::BeginFrame.
    void BeginFrame() { atlas_.BeginFrame(); }
    /// `pixelSize`: glyph height, ascent to descent. [Units: px] Nothing is drawn below 1 px
    /// or without fonts.
    void Draw(QuadBatch& batch, std::string_view text, float pixelSize, TextAnchor alignment, const Box& box,
              const Color& color);

private:
    struct Placed {
        FontSet::Choice choice;
        float x = 0.f;  // pen position from the line's start [Units: px]
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0.f;
    };

    std::vector<Line> LayOut(std::string_view text, int pixelSize);

    FontSet fonts_;
    GlyphAtlas atlas_;
};

}  // namespace platform
