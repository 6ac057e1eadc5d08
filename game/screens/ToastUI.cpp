#include "game/screens/ToastUI.h"

#include "game/screens/ScreenAudio.h"
#include "game/world/ExtendFun.h"
#include "game/world/Matter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void ToastUI::ShowUI(const std::string& data) {
    ScreenAudio::Play(&Matter::ToastAudio);
    UI::ShowUI(data);
    msg->text = data;
    // The delayed call belongs to this toast, so it cannot outlive it.
    ExtendFun::DelayDoSecond(*this, kLifeSeconds, [this] { platform::Destroy(gameObject()); });
}

void ToastUI::VisitRefs(platform::RefVisitor& v) {
    UI::VisitRefs(v);
    v(msg);
}

}  // namespace game
