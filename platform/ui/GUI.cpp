/*
 * Static calls act on the current engine's GUI instance, which holds a colour and font size and
 * copies both into each label record.
 */
#include "platform/ui/GUI.h"

#include <string>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"

namespace platform {

GUI& GUI::Current() { return Engine::Current().System<GUI>(); }

Color GUI::color() { return Current().color_; }
// Stays in force across frames, since OnInput clears only the labels.
void GUI::SetColor(const Color& color) { Current().color_ = color; }
int GUI::labelFontSize() { return Current().labelFontSize_; }
void GUI::SetLabelFontSize(int size) {
    PLATFORM_ASSERT(size >= 0, "GUI::SetLabelFontSize: size " + std::to_string(size) + " must be >= 0");
    Current().labelFontSize_ = size;
}

void GUI::Label(const Rect& rect, std::string_view text) {
    GUI& gui = Current();
    gui.labels_.push_back({rect, std::string(text), gui.color_, gui.labelFontSize_});
}

const std::vector<GUI::LabelRecord>& GUI::labels() { return Current().labels_; }

}  // namespace platform
