#pragma once

#include <string>

#include "game/world/Action.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class AlphaGroup;
class Transform;
}  // namespace platform

namespace game {

/// The base of every full-screen screen and popup: a pop-in when shown, an animated close for
/// close buttons and an immediate hide. A screen is visible while its object is active. Shows,
/// closes and hides never stop tweens already running, so a close's completion still hides a
/// screen that was shown again meanwhile.
class UI : public platform::Behaviour {
public:
    /// The screen's content: the show and close animations scale it.
    platform::Ref<platform::Transform> allUI;
    /// The backdrop: the show and close animations fade it.
    platform::Ref<platform::AlphaGroup> bg;

    /// Pops in; the flag means nothing here.
    virtual void ShowUI(bool isWin);
    /// The close button's handler: the close sound, a fade and shrink over 0.2 s, then HideUI.
    virtual void CloseMe();
    /// Pops in; both actions are ignored.
    virtual void ShowUI(Action yes, Action no);
    /// Deactivates the screen at once, without animation or sound.
    virtual void HideUI();
    /// Pops in; the text means nothing here.
    virtual void ShowUI(const std::string& msg);
    /// Pops in.
    virtual void ShowUI();
    /// A text literal would otherwise pick ShowUI(bool): say std::string.
    void ShowUI(const char* msg) = delete;

    /// The pop-in: activates the screen, then fades the backdrop in over 0.2 s while the
    /// content grows from nothing to 1.1 in 0.2 s and settles at 1 in 0.1 s.
    void UIAni();

    // See Component
    void VisitRefs(platform::RefVisitor& v) override;
};

}  // namespace game
