#pragma once

#include <memory>
#include <vector>

#include "platform/app/FontFace.h"

namespace platform {

/// The faces texts are drawn with, in order of preference: DejaVu Sans for Latin and the
/// other western scripts, WenQuanYi Micro Hei for Chinese. Each character takes the first
/// face that has it. A face whose file is missing is left out (with an error).
class FontSet {
public:
    static constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    /// A face and its glyph for one character; `face` is an index into faces().
    struct Choice {
        int face = 0;
        int glyph = 0;
    };

    FontSet();

    const std::vector<std::unique_ptr<FontFace>>& faces() const { return faces_; }
    bool empty() const { return faces_.empty(); }
    /// The first face with a glyph for the character; the first face's missing glyph when none
    /// has one. [Limit: !empty()]
    Choice Pick(char32_t codePoint) const;

private:
    std::vector<std::unique_ptr<FontFace>> faces_;
};

}  // namespace platform
