/*
 * Passes the game's calls on to one owned IZRGSDK implementation and keeps two counts and a review
 * flag in the preference store. OnInstanceCreate must run first, since the forwarding methods use
 * mSDK without a check. InitSDK then starts the services and counts a login, LevelEnd counts
 * passed levels, and CheckReviewPop reads the login count and the flag to decide on a prompt.
 * LateUpdate saves what changed in the frame.
 */
#include "publisher_sdk/facade/ZRGSDKManager.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "publisher_sdk/enums/ZRGEnumText.h"
#include "publisher_sdk/facade/ZRGSDKNative.h"
#include "publisher_sdk/native/StaticOtherConfig.h"

namespace zrg {

namespace {

constexpr std::string_view kLogContext = "ZRGSDKManager";

// A key never written reads as 0, so a new player starts with no logins, no passes and no review
// shown.
int Stored(const char* key) { return ZRGSDKManager::Preferences().GetInt(key, 0); }
/// Counts one more; a count at its limit stays there.
void Raise(const char* key) {
    // Strictly below the limit: 999,999,999 still rises to 1,000,000,000, then the count holds.
    // Going past it would break the limit in kCounterEntries, and a file outside its limits counts
    // as damaged.
    if (const int count = Stored(key); count < ZRGSDKManager::kMaxCount)
        ZRGSDKManager::Preferences().SetInt(key, count + 1);
}

}  // namespace

platform::PreferenceStore& ZRGSDKManager::Preferences() {
    // Built on the first call and shared by later ones; the limits go in here so that the store
    // has them before a counter is read through it.
    static platform::PreferenceStore store(platform::PreferenceStore::DefaultFile(),
                                           {std::begin(kCounterEntries), std::end(kCounterEntries)});
    return store;
}

void ZRGSDKManager::LateUpdate() {
    // One save per frame covers all the counters raised in it; a failed save is logged and the
    // game goes on.
    if (const platform::Result<void> saved = Preferences().SaveChanges(); !saved)
        platform::Log::Error(saved.error().message, kLogContext);
}

void ZRGSDKManager::OnInstanceCreate() {
    ZRGSingleton::OnInstanceCreate();
    mSDK = std::make_unique<ZRGSDKNative>();
    // The SDK's first answers arrive on its own threads and post to the dispatcher: it must
    // already exist, made here on the main thread.
    platform::MainThreadDispatcher::Instance();
}

void ZRGSDKManager::InitSDK(ZRGAction _initCallback) {
    // The flag means that a start call returned without throwing, not that the SDK has answered.
    if (mIsSDKInited) return;
    try {
        // Passed as a copy, not moved: if the call throws, the handler below still needs the
        // callback to post it.
        mSDK->InitSDK(_initCallback);
    } catch (const std::exception&) {
        // Services missing from the build (said once by the implementation) must not stop the
        // game: it starts as after a failed SDK start-up, and a later call tries again.
        if (_initCallback) platform::MainThreadDispatcher::Instance().Post(std::move(_initCallback));
        // Leaves before the flag and the count are touched, so a failed try is no login and the
        // next call gets past the check at the top.
        return;
    }
    mIsSDKInited = true;
    // Counted once per start that went through: the first ever gives 1, the next process's start
    // 2, which are the cases CheckReviewPop tells apart.
    Raise(kLoginCountKey);
    GetChannel();
}

void ZRGSDKManager::SetGameFocusListener(ZRGBoolAction _gameFocusAction) {
    mSDK->SetGameFocusListener(std::move(_gameFocusAction));
}

void ZRGSDKManager::SetRewardClickListener(ZRGAction _clickCallback) {
    mSDK->SetRewardClickListener(std::move(_clickCallback));
}

AppChannel ZRGSDKManager::GetChannel() { return mSDK->GetChannel(); }

void ZRGSDKManager::RemoveNative() { mSDK->RemoveNativeAd(); }

bool ZRGSDKManager::IsReadyNativeAd() { return mSDK->IsReadyNativeAd(); }

void ZRGSDKManager::ShowNative(const platform::RectTransform& pRect, const platform::Camera* pCam,
                               const std::string& pAdPos) {
    mSDK->ShowNativeAd(pRect, pCam, pAdPos);
}

void ZRGSDKManager::ShowBanner(ZRGBannerAlign _bannerAlign) { mSDK->ShowBanner(_bannerAlign); }

void ZRGSDKManager::HideBanner() { mSDK->HideBanner(); }

void ZRGSDKManager::ShowInterstitialAd(ZRGIVAdPositionName _adPos, ZRGAction _callback, IVADType ivType) {
    mSDK->ShowInterstitialAd(_adPos, std::move(_callback), ivType);
}

void ZRGSDKManager::ShowRewardAd(ZRGRVPositionName _adPos, ZRGBoolAction _rewardCallback,
                                 ZRGAction _showFailedCallback, bool showSDKToast) {
    // Set before each request, so the choice made for an earlier advert does not carry over to
    // this one.
    mSDK->SetShowSDKToast(showSDKToast);
    mSDK->ShowRewardAd(_adPos, std::move(_rewardCallback), std::move(_showFailedCallback));
}

bool ZRGSDKManager::IsReadyRewardAd() { return mSDK->IsReadyRewardAd(); }

bool ZRGSDKManager::IsReadyInterstitialAd() { return mSDK->IsReadyInterstitialAd(); }

void ZRGSDKManager::LogEvent(const std::string& _eventSort) { mSDK->LogEvent(_eventSort); }

void ZRGSDKManager::LogEvent(const std::string& _eventSort, const std::string& _key,
                             const std::string& _value) {
    mSDK->LogEvent(_eventSort, _key, _value);
}

void ZRGSDKManager::LogEvent(const std::string& _eventSort, const std::string& _key01,
                             const std::string& _value01, const std::string& _key02,
                             const std::string& _value02) {
    mSDK->LogEvent(_eventSort, _key01, _value01, _key02, _value02);
}

void ZRGSDKManager::LogEvent(const std::string& _eventSort, const ZRGTextMap& _eventDic) {
    mSDK->LogEvent(_eventSort, _eventDic);
}

// Level 12 goes on as "12" through the text overload, which keeps a single path to the SDK.
void ZRGSDKManager::LevelStart(std::int32_t _level) { LevelStart(std::to_string(_level)); }

void ZRGSDKManager::LevelStart(const std::string& _level) { mSDK->LevelStart(_level); }

bool ZRGSDKManager::LevelEnd(std::int32_t _level, StageResult _stageResult) {
    // Delegates so that the pass count is raised in one place and only once per call.
    return LevelEnd(std::to_string(_level), _stageResult);
}

bool ZRGSDKManager::LevelEnd(const std::string& _level, StageResult _stageResult) {
    // The report goes first and its result is dropped; if it threw, the pass would not be counted.
    mSDK->LevelEnd(_level, _stageResult);
    // A fail, retry or back leaves the count alone. The level itself is not looked at, so passing
    // the same level twice counts two.
    if (_stageResult == StageResult::StageSucc) Raise(kPassCountKey);
    return true;
}

void ZRGSDKManager::LogRewardAdBtnShow(const std::string& _pos) { mSDK->LogRewardAdBtnShow(_pos); }

std::optional<std::string> ZRGSDKManager::GetConfigStr(ZRGParamKey _key) {
    return mSDK->GetConfigStr(ZRGEnumText::Name(_key));
}

std::int32_t ZRGSDKManager::GetConfigInt(ZRGParamKey _key) {
    return mSDK->GetConfigInt(ZRGEnumText::Name(_key));
}

bool ZRGSDKManager::GetConfigBool(ZRGParamKey _key) { return mSDK->GetConfigBool(ZRGEnumText::Name(_key)); }

void ZRGSDKManager::Review() { mSDK->Review(); }

void ZRGSDKManager::OpenMoreGame() { mSDK->OpenMoreGame(); }

void ZRGSDKManager::OpenUrlByBrowser(const std::string& _url) { mSDK->OpenUrlByBrowser(_url); }

void ZRGSDKManager::OpenPolicyPop() { mSDK->OpenPolicyPop(); }

void ZRGSDKManager::Toast(const std::string& text) { mSDK->Toast(text); }

void ZRGSDKManager::Shake(std::int32_t _shakeType, float _intensity) { mSDK->Shake(_shakeType, _intensity); }

void ZRGSDKManager::SetUserSourceListener(ZRGUserSourceAction _userSourceAction) {
    mSDK->SetUserSourceListener(std::move(_userSourceAction));
}

void ZRGSDKManager::SetUserSourceListener(ZRGUserSourceCampaignAction _userSourceAction) {
    mSDK->SetUserSourceListener(std::move(_userSourceAction));
}

void ZRGSDKManager::SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                              ZRGFunctionSwitchAction _functionSwitchCallback) {
    mSDK->SetFunctionSwitchListener(_functionKeys, std::move(_functionSwitchCallback));
}

void ZRGSDKManager::SetZRGCommonCallback(ZRGCommonAction _commonCallbackAction) {
    mSDK->SetZRGCommonCallback(std::move(_commonCallbackAction));
}

void ZRGSDKManager::SetLogEnable(bool _enable) {
    // Relaxed order is enough because no other data is published with the flag; another thread may
    // see the change a little later.
    StaticOtherConfig::IsLogEnable.store(_enable, std::memory_order_relaxed);
    mSDK->SetLogEnable(_enable);
}

void ZRGSDKManager::Share(const std::string& shareText) { mSDK->ShareTxt(shareText); }

bool ZRGSDKManager::showPictureCross() { return mSDK->showPictureCross(); }

void ZRGSDKManager::removePictureCross() { mSDK->removePictureCross(); }

bool ZRGSDKManager::showMoreGameIcon() { return mSDK->showMoreGameIcon(); }

void ZRGSDKManager::removeMoreGameIcon() { mSDK->removeMoreGameIcon(); }

void ZRGSDKManager::RegistAPNS() { mSDK->RegistAPNS(); }

void ZRGSDKManager::RegistNotification(const std::string& notiId, const std::string& body,
                                       const std::string& fireDate, std::int32_t badge,
                                       const std::string& title, const std::string& subTitle) {
    mSDK->RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}

void ZRGSDKManager::RemoveAllNotifications() { mSDK->RemoveAllNotifications(); }

void ZRGSDKManager::RemoveNotification(const std::string& notiId) { mSDK->RemoveNotification(notiId); }

bool ZRGSDKManager::IsDebugMode() { return mSDK->IsDebugMode(); }

void ZRGSDKManager::SetSegment(SegmentType type) { mSDK->SetSegment(type); }

// Chooses by login count and exact level. With one login only FirstLoginReviewLevel matches, from
// two logins on only LaterLoginReviewLevel, and with none, before a start-up went through, neither
// does. The level is tested for equality, so a check at a higher level does not make up for a
// missed one.
bool ZRGSDKManager::CheckReviewPop(std::int32_t pLevel) {
    if (Stored(kReviewShownKey) == 1) return false;
    const int logins = Stored(kLoginCountKey);
    // Doubles as the decision: still null after the tests means that neither case applied.
    const char* message = nullptr;
    if (logins == 1 && pLevel == StaticOtherConfig::FirstLoginReviewLevel)
        message = "Review, login 1.";
    else if (logins >= 2 && pLevel == StaticOtherConfig::LaterLoginReviewLevel)
        message = "Review, login 2+";
    if (!message) return false;
    platform::Log::Info(message);
    // Stored before the prompt opens, so a later check is turned away even if Review throws. The
    // true returned below says that the prompt was asked for, not what the player did with it.
    Preferences().SetInt(kReviewShownKey, 1);
    Review();
    return true;
}

}  // namespace zrg
