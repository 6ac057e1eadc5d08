#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/Action.h"
#include "game/world/AllShake.h"
#include "game/world/Lan.h"
#include "game/world/Matter.h"
#include "game/world/UserData.h"
#include "platform/base/Result.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/localization/Localization.h"
#include "publisher_sdk/enums/ZRGEnums.h"

namespace game {

class AudioManager;
class GameManager;
class Map;

/// The game's process-wide hub, made on first use: owns the game-data asset and the saved
/// record in memory, knows the scene's game manager and audio manager, and offers start-up
/// configuration, slot fitting, saving, adverts, vibration and the current language. Main
/// thread only.
class GameSet {
public:
    /// Reads the game-data asset from a file; the error names the file and the field.
    using MatterLoader =
        std::function<platform::Result<std::unique_ptr<Matter>>(const std::filesystem::path& file)>;

    static GameSet& instance();
    /// Forgets the process's game state (a fresh hub on the next read), for tests.
    static void Reset();

    /// SetGameConfig has run.
    bool configured = false;
    platform::Ref<AudioManager> audioManager;
    /// The game-data asset; none until SetGameConfig loaded it.
    std::unique_ptr<Matter> matter;
    platform::Ref<GameManager> gameManager;
    /// The saved record in memory; a default record at creation.
    std::unique_ptr<UserData> userData;
    /// Runs on a granted rewarded video; kept until the next PlayVideoAD replaces it.
    Action pendingVideoReward;
    /// A level is being played: monsters act only while it is set.
    bool isGameRunning = false;

    /// How the packaged game-data asset is read (the content's loader); set before the scene
    /// starts the configuration.
    MatterLoader matterLoader;
    /// The game's terms and the current language; its terms are loaded by SetGameConfig.
    platform::Localization localization;
    /// Why the game cannot go on (the asset or the saved record could not be used, or a level's
    /// map could not be baked); empty while it can. A stopped configuration wrote nothing.
    std::string configError;

    /// Once per process: frame rate, game data, saved record (fitted and saved), SDK start-up
    /// and focus listener.
    void SetGameConfig();
    /// Makes the box slots fit the base and extra slot counts.
    void CheckUserData();
    /// The template of the current level's map (levels repeat from the first after the last).
    const Map& CurrentMap() const;
    /// Writes the whole record under texts::saveKey; a failure is logged.
    void SaveUserData();
    void PlayVideoAD(zrg::ZRGRVPositionName key, Action call);
    void PlayInsertAD(zrg::ZRGIVAdPositionName key);
    /// Vibrates for the kind while vibration is on.
    void Shake(AllShake kind);
    Lan GetLan() const;
    std::string GetMachineID() const;
    /// Lower-case hex MD5 of the text's bytes.
    static std::string GetMD5String(std::string_view strText);
    /// A shuffled copy: each item in turn goes to a random index of the new list, drawn from
    /// the engine's generator (so a seeded run shuffles alike).
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list);

    void OnSdkInitDone();
    void OnGameFocusChanged(bool hasFocus);
    void OnVideoReward(bool granted);
    void OnVideoShowFailed();

private:
    GameSet();
    /// Loads the game data and the terms; false with configError set when one cannot be used.
    bool LoadAssets();
    /// Takes the stored record, or a default one; false with configError set when a damaged
    /// record cannot be kept aside.
    bool LoadUserData();

    static std::unique_ptr<GameSet> sInstance;
};

template <class T>
std::vector<T> GameSet::RandomSortList(const std::vector<T>& list) {
    platform::Random& random = platform::Random::Shared();
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const T& item : list) {
        const int at = random.Range(0, static_cast<int>(sorted.size()));
        sorted.insert(sorted.begin() + at, item);
    }
    return sorted;
}

}  // namespace game
