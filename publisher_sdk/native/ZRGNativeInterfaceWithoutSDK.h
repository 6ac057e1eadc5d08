#pragma once

#include "publisher_sdk/native/ZRGNativeInterfaceDefault.h"

namespace zrg {

/// What answers when the publisher's services are missing from the process: the no-device
/// answers, except that rewarded and interstitial requests are told on the next frame that no
/// advert can show, as the SDK itself reports it, so the game's "no video" answers still appear.
class ZRGNativeInterfaceWithoutSDK final : public ZRGNativeInterfaceDefault {
public:
    void showRewardAd(const std::string& _adPos, std::int32_t _itemCount,
                      const ZRGTextMap& _extraEvent) override;
    void showRewardAd(const std::string& _adPos, std::int32_t _itemCount) override;
    void showInterstitialAd(const std::string& _adPos, IVADType ivType) override;
    void showInterstitialAd() override;
};

}  // namespace zrg
