/*
 * Holds the state that outlives a scene: game data, localization, the saved record and the link to
 * the game manager. SetGameConfig runs once and in order: it loads the assets, loads the record,
 * fits the record to the assets, saves it and starts the SDK. A failed load leaves its reason in
 * configError and ends the setup there. Later the same object serves saves, ads, vibration and
 * focus changes, and its SDK callbacks find it again through instance().
 */
#include "game/world/GameSet.h"

#include <cstdio>

#include "game/world/GameManager.h"
#include "game/world/GameTexts.h"
#include "game/world/Map.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceIdentifier.h"
#include "platform/device/Md5.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/SaveDataStore.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"

namespace game {

std::unique_ptr<GameSet> GameSet::sInstance;

namespace {

// Registers the reset during static initialisation; after a reset the next instance() call builds
// a fresh object.
const bool gResets = platform::ProcessState::OnReset(&GameSet::Reset);

constexpr const char* kLogContext = "GameSet";
/// How each digest byte is written.
constexpr const char* kByteFormat = "%02x";

platform::SaveDataStore Store() {
    return platform::SaveDataStore(platform::DataFolders::PersistentDataFolder());
}

// Fails either when the store cannot load the entry or when its JSON does not form a record; the
// caller handles both alike.
platform::Result<UserData> StoredRecord(const platform::SaveDataStore& store) {
    const platform::Result<nlohmann::json> stored = store.Load(texts::saveKey, UserData::kTypeName);
    if (!stored) return stored.error();
    return UserData::FromJson(*stored, store.FileFor(texts::saveKey).string());
}

}  // namespace

// The record exists from construction, so userData can be read before anything is loaded.
GameSet::GameSet() : userData(std::make_unique<UserData>()) {}

GameSet& GameSet::instance() {
    if (!sInstance) sInstance.reset(new GameSet());
    return *sInstance;
}

void GameSet::Reset() { sInstance.reset(); }

void GameSet::SetGameConfig() {
    if (configured) return;
    // Set before the work, so a failed configuration is not tried again by a later call.
    configured = true;
    platform::Time::SetTargetFrameRate(60);
    // The order matters: a failed asset load skips the record, and CheckUserData below needs
    // `matter`.
    if (!LoadAssets() || !LoadUserData()) {
        platform::Log::Error(configError, kLogContext);
        return;
    }
    CheckUserData();
    // Writes the record at once, so a new or extended one is on disk before play starts.
    SaveUserData();
    userData->useMainMonsterList = true;
    // The level's navigation mesh bakes while the SDK starts.
    CurrentMap().BakeAhead();
    // The callbacks capture nothing and ask for the instance when they run, so they hold no
    // pointer to a GameSet that Reset has destroyed.
    zrg::ZRGSDKManager::Instance().InitSDK([] { GameSet::instance().OnSdkInitDone(); });
    zrg::ZRGSDKManager::Instance().SetGameFocusListener(
        [](bool hasFocus) { GameSet::instance().OnGameFocusChanged(hasFocus); });
}

bool GameSet::LoadAssets() {
    const std::filesystem::path file = platform::DataFolders::ApplicationDataFolder() / texts::matterPath;
    // The loader must be assigned before the first SetGameConfig call.
    if (!matterLoader) {
        configError = "game data " + file.string() + ": no loader is set";
        return false;
    }
    platform::Result<std::unique_ptr<Matter>> loaded = matterLoader(file);
    if (!loaded) {
        configError = loaded.error().message;
        return false;
    }
    matter = std::move(loaded).value();
    platform::Result<platform::Localization> terms =
        platform::Localization::LoadFile(platform::Localization::DefaultFile());
    if (!terms) {
        configError = terms.error().message;
        return false;
    }
    // The loaded terms replace the whole object, so the language chosen before is carried over by
    // hand.
    const platform::Language language = localization.CurrentLanguage();
    localization = std::move(terms).value();
    localization.SetCurrentLanguage(language);
    return true;
}

// Returns true with the stored record or a new one; false only when an unreadable record could not
// be kept aside.
bool GameSet::LoadUserData() {
    const platform::SaveDataStore store = Store();
    if (!store.Exists(texts::saveKey)) {
        platform::Log::Info(texts::noSavedRecordLog, kLogContext);
        userData = std::make_unique<UserData>();
        return true;
    }
    platform::Log::Info(texts::savedRecordFoundLog, kLogContext);
    platform::Result<UserData> record = StoredRecord(store);
    if (record) {
        userData = std::make_unique<UserData>(std::move(record).value());
        return true;
    }
    // A record the game cannot read would stop every later start; its bytes are kept under a
    // name that says so and the game goes on with a new record.
    const std::string& why = record.error().message;
    const platform::Result<std::filesystem::path> aside = store.KeepAside(texts::saveKey);
    if (!aside) {
        configError =
            why + "; it could not be kept aside (" + aside.error().message + "), so nothing is written";
        // Returning false ends the setup before SaveUserData, so the unreadable record is not
        // overwritten.
        return false;
    }
    platform::Log::Error(why + "; kept aside as " + aside->string() + ", starting with a new record",
                         kLogContext);
    userData = std::make_unique<UserData>();
    return true;
}

void GameSet::CheckUserData() {
    // With allBox 4 and extraSlotCount 2 the target is 6, and slots 4 and 5 are marked as extra. A
    // negative sum counts as 0. Slots are only added: a longer record keeps all of its entries.
    const std::size_t target =
        static_cast<std::size_t>(std::max(0, userData->extraSlotCount + matter->allBox));
    auto& slots = userData->boxSlots;
    while (slots.size() < target) slots.push_back(UserMonsterConfig{});
    // Covers the loaded slots too, so the flags follow the current allBox and not the value stored
    // with the record.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].isExtraSlot = static_cast<std::int32_t>(i) >= matter->allBox;
}

const Map& GameSet::CurrentMap() const {
    const auto& levels = matter->allLevel;
    // Levels repeat: with 5 rows, index 7 gives row 2. The table must have at least one row, and
    // the row's LevelId must have map data.
    const LevelConfig& row = levels[static_cast<std::size_t>(userData->levelIndex) % levels.size()];
    return *matter->GetMapData(row.LevelId)->map;
}

void GameSet::SaveUserData() {
    const platform::SaveDataStore store = Store();
    // A failed save is only logged; the game goes on with the record in memory.
    if (const platform::Result<void> saved =
            store.Save(texts::saveKey, UserData::kTypeName, userData->ToJson());
        !saved)
        platform::Log::Error(saved.error().message, kLogContext);
}

void GameSet::PlayVideoAD(zrg::ZRGRVPositionName key, Action call) {
    // One action is held at a time; a new request replaces the earlier one.
    pendingVideoReward = std::move(call);
    zrg::ZRGSDKManager::Instance().ShowRewardAd(
        key, [](bool granted) { GameSet::instance().OnVideoReward(granted); },
        [] { GameSet::instance().OnVideoShowFailed(); }, true);
}

void GameSet::OnVideoReward(bool granted) {
    // The action runs only for a granted reward; an ad that fails to show leads to a toast
    // instead.
    if (granted && pendingVideoReward) pendingVideoReward();
}

void GameSet::OnVideoShowFailed() {
    if (GameManager* manager = gameManager.get())
        manager->ShowToast(localization.TextOrTerm(texts::videoNotReadyTerm));
}

void GameSet::PlayInsertAD(zrg::ZRGIVAdPositionName key) {
    platform::Log::Info(texts::interstitialLog, kLogContext);
    zrg::ZRGSDKManager::Instance().ShowInterstitialAd(key, nullptr, zrg::IVADType::IV1);
    // The count rises with the request and is saved at once, so it survives a restart.
    userData->CountInterstitial();
    SaveUserData();
}

void GameSet::Shake(AllShake kind) {
    if (!userData->setData.vibrationOn) return;
    switch (kind) {
        case AllShake::btn: zrg::ZRGSDKManager::Instance().Shake(1, 1.0f); break;
        case AllShake::lit: zrg::ZRGSDKManager::Instance().Shake(0, 0.2f); break;
        case AllShake::tips: zrg::ZRGSDKManager::Instance().Shake(1, 0.5f); break;
    }
}

Lan GameSet::GetLan() const {
    const std::optional<std::string> code = localization.Translate(texts::languageTerm);
    // CN is the fallback: it is returned both for a missing term and for a code other than the
    // English one.
    return code && *code == texts::languageCodeEN ? Lan::EN : Lan::CN;
}

std::string GameSet::GetMD5String(std::string_view strText) {
    std::string text;
    for (const std::uint8_t byte : platform::Md5::Digest(strText)) {
        // Two digits and the terminator. Byte 10 is written as "0a", so the 16 digest bytes give
        // 32 characters.
        char hex[3];
        std::snprintf(hex, sizeof hex, kByteFormat, byte);
        text += hex;
    }
    return text;
}

std::string GameSet::GetMachineID() const { return GetMD5String(platform::DeviceIdentifier::Get()); }

void GameSet::OnSdkInitDone() {
    // Music first follows the sound setting here, once the SDK is ready; nothing happens if no
    // manager is registered.
    if (GameManager* manager = gameManager.get()) manager->SetBGMState();
}

void GameSet::OnGameFocusChanged(bool hasFocus) {
    if (GameManager* manager = gameManager.get())
        if (platform::AudioSource* music = manager->BGM.get()) music->volume = hasFocus ? 1.f : 0.f;
}

}  // namespace game
