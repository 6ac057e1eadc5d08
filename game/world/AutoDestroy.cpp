#include "game/world/AutoDestroy.h"

#include "game/world/ExtendFun.h"
#include "platform/core/Engine.h"

namespace game {

void AutoDestroy::Awake() {
    // The call belongs to this component: it cannot outlive it.
    ExtendFun::DelayDoSecond(*this, time, [this] { platform::Destroy(gameObject()); });
}

}  // namespace game
