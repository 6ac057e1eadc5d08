/*
 * Drives a two-layer hit-point bar: the bool overload resets both layers to full and picks the
 * colour, and the float overload applies a new fill. The front layer changes at once, while a
 * tween carries slowFillValue and the trailing layer after it.
 */
#include "game/screens/LifeBarUI.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace game {

void LifeBarUI::SetUIState(bool isEnemy) {
    fillValue = slowFillValue = 1.f;
    bar_write->SetFillAmount(1.f);
    bar_slow->SetFillAmount(1.f);
    bar_write->color = isEnemy ? platform::Color::Red() : platform::Color::Green();
}

void LifeBarUI::SetUIState(float v) {
    namespace tween = platform::tween;
    fillValue = v;
    bar_write->SetFillAmount(v);

    platform::Transform& shaken = *allUI;
    // A new hit replaces the shake still running; the move back to local zero clears any offset
    // left by a shake cut short.
    tween::Kill(shaken);
    const tween::ShakeOptions shake{.vibrato = 10, .randomness = 90.f, .snapping = false, .fadeOut = true};
    tween::ShakePosition(shaken, 0.1f, 10.f, shake).OnComplete([&shaken] {
        tween::LocalMove(shaken, platform::Vector3(0.f), 0.1f);
    });

    tween::To(
        *this, [this] { return slowFillValue; },
        [this](float value) {
            slowFillValue = value;
            bar_slow->SetFillAmount(value);
        },
        v, 0.5f)
        .OnComplete([this] {
            // Reads fillValue, not v, so completion lands on the latest fill set.
            slowFillValue = fillValue;
            bar_slow->SetFillAmount(slowFillValue);
        });
}

void LifeBarUI::VisitRefs(platform::RefVisitor& visitor) {
    visitor(allUI);
    visitor(bar_write);
    visitor(bar_slow);
}

}  // namespace game
