#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace platform {

/// Immediate-mode drawing on the GUI pass (OnGUI): calls record what to draw with the current
/// state, and the renderer draws the frame's records after the frame (tests read them). The
/// records of a frame are kept until the next frame starts.
class GUI final : public EngineSystem {
public:
    /// One text drawn by Label.
    struct LabelRecord {
        /// Pixels, origin at the top-left of the screen (GUI coordinates).
        Rect rect;
        std::string text;
        Color color;
        /// 0: the renderer's default size. [Units: px]
        int fontSize = 0;
    };

    explicit GUI(Engine&) {}

    /// The colour of what is drawn next.
    static Color color();
    static void SetColor(const Color& color);
    /// The label style's font size. [Units: px] [Limit: >= 0; 0 = the renderer's default]
    static int labelFontSize();
    static void SetLabelFontSize(int size);

    /// Draws `text` in `rect` (pixels, origin at the top-left) with the current colour and size.
    static void Label(const Rect& rect, std::string_view text);

    /// What this frame's GUI pass drew so far.
    static const std::vector<LabelRecord>& labels();

    // See EngineSystem::OnInput: a new frame starts with nothing drawn.
    void OnInput() override { labels_.clear(); }

private:
    static GUI& Current();

    Color color_ = Color::White();
    int labelFontSize_ = 0;
    std::vector<LabelRecord> labels_;
};

}  // namespace platform
