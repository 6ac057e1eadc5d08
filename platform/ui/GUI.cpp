#include "platform/ui/GUI.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

GUI& GUI::Current() { return Engine::Current().System<GUI>(); }

Color GUI::color() { return Current().color_; }
void GUI::SetColor(const Color& color) { Current().color_ = color; }
int GUI::labelFontSize() { return Current().labelFontSize_; }
void GUI::SetLabelFontSize(int size) { Current().labelFontSize_ = std::max(size, 0); }

void GUI::Label(const Rect& rect, std::string_view text) {
    GUI& gui = Current();
    gui.labels_.push_back({rect, std::string(text), gui.color_, gui.labelFontSize_});
}

const std::vector<GUI::LabelRecord>& GUI::labels() { return Current().labels_; }

}  // namespace platform
