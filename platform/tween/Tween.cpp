/*
 * Forwards each call on a handle to the tween's state, which is looked up afresh through the
 * current engine's manager. The handle holds only numbers, so a lookup that finds nothing turns
 * the call into a no-op.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <string>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"

namespace platform {

TweenManager* Tween::Manager() const {
    // Generation 0 marks an empty handle, as slots count from 1.
    if (generation_ == 0 || !Engine::HasCurrent()) return nullptr;
    return Engine::Current().FindSystem<TweenManager>();
}

TweenState* Tween::Resolve() const {
    TweenManager* manager = Manager();
    return manager ? manager->Find(*this) : nullptr;
}

Tween Tween::SetDelay(float seconds) const {
    PLATFORM_ASSERT(seconds >= 0.f, "Tween::SetDelay: delay " + std::to_string(seconds) + " must be >= 0");
    if (TweenState* s = Resolve(); s && !s->started) s->delay = seconds;
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* s = Resolve()) s->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count) const {
    // -5 becomes kLoopsWithoutEnd, 0 becomes 1 and 3 stays 3.
    if (TweenState* s = Resolve()) s->loops = count < 0 ? kLoopsWithoutEnd : std::max(count, 1);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    // Manager() cannot be null here, since Resolve has just found the state through it.
    if (TweenState* s = Resolve()) Manager()->ExtrasOf(*s).onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (TweenState* s = Resolve()) Manager()->ExtrasOf(*s).onComplete = std::move(action);
    return *this;
}

Tween Tween::TakeOver(const Tween& older) const {
    // The manager looks at takesOver only in the update that starts the tween, so setting it later
    // would have no effect.
    if (TweenState* s = Resolve(); s && !s->started) Manager()->ExtrasOf(*s).takesOver = older;
    return *this;
}

void Tween::Kill() const {
    if (TweenManager* manager = Manager()) manager->Kill(*this);
}

bool Tween::IsActive() const { return Resolve() != nullptr; }

}  // namespace platform
