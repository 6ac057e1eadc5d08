#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

/// A line of text drawn in its object's rectangle (UTF-8). The renderer picks the font from
/// the text's script; this component keeps what it needs to draw.
class Text final : public Graphic {
public:
    std::string text;
    /// Glyph height in canvas units. [Limit: > 0]
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

}  // namespace platform
