/*
 * Loads the faces once, in order of preference; when one fails to load, the later ones move down
 * an index.
 */
#include "platform/app/FontSet.h"

namespace platform {

FontSet::FontSet() {
    for (const char* path : {kLatinFont, kChineseFont})
        if (auto face = FontFace::Load(path)) faces_.push_back(std::move(face));
}

FontSet::Choice FontSet::Pick(char32_t codePoint) const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (const int glyph = faces_[i]->GlyphIndex(codePoint)) return {static_cast<int>(i), glyph};
    return {0, 0};
}

}  // namespace platform
