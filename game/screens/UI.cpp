/*
 * Supplies the shared show, close and hide behaviour of the screens. Each ShowUI overload ends in
 * the same pop-in, so a derived screen overrides the one whose argument it uses and calls the base
 * for the animation.
 */
#include "game/screens/UI.h"

#include "game/screens/ScreenAudio.h"
#include "game/world/Matter.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/AlphaGroup.h"

namespace game {

namespace {
constexpr float kShowSeconds = 0.2f;
constexpr float kOvershootScale = 1.1f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kCloseSeconds = 0.2f;
}  // namespace

void UI::ShowUI(bool) { UIAni(); }

void UI::ShowUI(Action, Action) { UIAni(); }

void UI::ShowUI(const std::string&) { UIAni(); }

void UI::ShowUI() { UIAni(); }

void UI::HideUI() { gameObject().SetActive(false); }

void UI::UIAni() {
    gameObject().SetActive(true);
    // The start values are set before the tweens, so each showing begins transparent and at zero
    // size.
    bg->SetAlpha(0.f);
    allUI->SetLocalScale(platform::Vector3(0.f));
    platform::tween::Fade(*bg, 1.f, kShowSeconds);
    // Held as a Ref because the content may be destroyed before the growth ends; the settling step
    // is then skipped.
    platform::Ref<platform::Transform> content = allUI;
    platform::tween::Scale(*allUI, kOvershootScale, kShowSeconds).OnComplete([content] {
        if (platform::Transform* t = content.get()) platform::tween::Scale(*t, 1.f, kSettleSeconds);
    });
}

void UI::CloseMe() {
    ScreenAudio::Play(&Matter::CloseBtnAudio);
    // Starts the fade from full opacity even when the pop-in was cut short.
    bg->SetAlpha(1.f);
    platform::tween::Fade(*bg, 0.f, kCloseSeconds);
    platform::Ref<UI> self(this);
    platform::tween::Scale(*allUI, 0.f, kCloseSeconds).OnComplete([self] {
        if (UI* screen = self.get()) screen->HideUI();
    });
}

void UI::VisitRefs(platform::RefVisitor& v) {
    v(allUI);
    v(bg);
}

}  // namespace game
