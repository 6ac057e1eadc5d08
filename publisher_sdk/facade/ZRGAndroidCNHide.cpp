/*
 * Hides its object on waking unless the facade's channel is GooglePlay; None hides it too.
 */
#include "publisher_sdk/facade/ZRGAndroidCNHide.h"

#include "platform/core/GameObject.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"

namespace zrg {

void ZRGAndroidCNHide::Awake() {
    gameObject().SetActive(ZRGSDKManager::Instance().GetChannel() == AppChannel::GooglePlay);
}

}  // namespace zrg
