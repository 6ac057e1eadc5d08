#pragma once

#include "game/screens/UI.h"

namespace game {

/// The settings popup over the main page: the sound and vibration switches, the next and
/// previous level, and the publisher's privacy-policy popup. It closes through UI::CloseMe.
class SettingUI final : public UI {
public:
    /// Shown while sound is on / off.
    platform::Ref<platform::Transform> audioOnNode;
    platform::Ref<platform::Transform> audioOffNode;
    /// Shown while vibration is on / off.
    platform::Ref<platform::Transform> shakeOnNode;
    platform::Ref<platform::Transform> shakeOffNode;

    using UI::ShowUI;
    // See UI::ShowUI: also shows the switches' state.
    void ShowUI() override;
    /// Shows the on or off node of each switch as the record says.
    void SetUIState();

    /// The sound switch: the click (heard only while sound was on), the switch flipped in
    /// memory, then the music follows it.
    void ChangeAudioClick();
    /// The vibration switch: the click (its vibration follows the old setting), then the flip.
    void ChangeShakeClick();
    /// One level on, without an upper bound: saved, then back to the main page.
    void NextLevel();
    /// One level back, never below 0: saved, then back to the main page.
    void LastLevel();
    /// The publisher's privacy-policy popup.
    void InFoClick();

    // See Component
    void VisitRefs(platform::RefVisitor& v) override;

private:
    static void ChangeLevel(int step);
};

}  // namespace game
