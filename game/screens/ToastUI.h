#pragma once

#include <string>

#include "game/screens/UI.h"

namespace platform {
class Text;
}

namespace game {

/// A message line that pops in with its sound and removes its own object 3 s of game time
/// later. Each toast is its own copy of the template, so several can be on screen at once.
class ToastUI final : public UI {
public:
    /// Game time from the showing to the removal. [Units: s]
    static constexpr float kLifeSeconds = 3.f;

    /// The message line.
    platform::Ref<platform::Text> msg;

    using UI::ShowUI;
    // See UI::ShowUI
    void ShowUI(const std::string& data) override;

    // See Component
    void VisitRefs(platform::RefVisitor& v) override;
};

}  // namespace game
