#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/GameScene.h"
#include "game/screens/ScreenSet.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "game/world/Map.h"
#include "game/world/Monster.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/SaveDataStore.h"
#include "publisher_sdk/native/ZRGNativeInterface.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/publisher_sdk/native/StandinControl.h"

namespace game::testing_support {

/// A new persistent data folder: subfolders of one folder kept for the whole program, as the
/// SDK's preference store binds to the first test's folder and writes there at exit.
inline std::filesystem::path NextGameFolder() {
    static platform::testing_support::TemporaryFolder root;
    static int count = 0;
    std::filesystem::path folder = root.Path() / ("test" + std::to_string(++count));
    std::filesystem::create_directories(folder);
    return folder;
}

/// Readies a fresh engine for the real game scene as a fresh install: `folder` as the
/// persistent data folder, the SDK stand-in answering at once, a recording audio backend
/// (answered) and the scene registered.
inline platform::RecordingAudioBackend& PrepareGameScene(platform::Engine& engine,
                                                         const zrg::testing_support::StandinControl& standin,
                                                         const std::filesystem::path& folder) {
    platform::DataFolders::SetPersistentDataFolder(folder);
    zrg::ZRGNativeInterface::Instance();
    standin.Reset();
    standin.Call("setShowDelayMillis", {std::int64_t{0}});
    standin.Call("setInitDelayMillis", {std::int64_t{0}});
    auto backend = std::make_unique<platform::RecordingAudioBackend>();
    platform::RecordingAudioBackend& audio = *backend;
    engine.System<platform::AudioSystem>().SetBackend(std::move(backend));
    GameScene::Register();
    return audio;
}

/// The real game scene on a fresh engine, with a fresh persistent data folder for each test,
/// the SDK stand-in answering at once and a recording audio backend.
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() : folder_(NextGameFolder()) { audio = &PrepareGameScene(ctx.engine(), standin, folder_); }

    /// Loads the scene (its objects wake now) and runs its first frame.
    void StartGame() {
        ctx.engine().scenes().LoadScene(GameScene::kName);
        Deliver();
    }
    /// Lets the stand-in answer, then runs one frame.
    void Deliver() {
        standin.AwaitAnswers();
        ctx.Step();
    }

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path RecordFile() const {
        return platform::SaveDataStore(folder_).FileFor(texts::saveKey);
    }
    /// Stores `record` as the saved record before the game starts.
    void StoreRecord(const UserData& record) const {
        ASSERT_TRUE(
            platform::SaveDataStore(folder_).Save(texts::saveKey, UserData::kTypeName, record.ToJson()));
    }
    /// The record as stored now.
    UserData StoredRecord() const {
        const platform::Result<nlohmann::json> loaded =
            platform::SaveDataStore(folder_).Load(texts::saveKey, UserData::kTypeName);
        EXPECT_TRUE(loaded) << loaded.error().message;
        if (!loaded) return UserData{};
        const platform::Result<UserData> record = UserData::FromJson(*loaded, RecordFile().string());
        EXPECT_TRUE(record) << record.error().message;
        return record ? *record : UserData{};
    }
    /// Recorded SDK calls whose text starts with `method`.
    std::vector<std::string> CallsOf(const std::string& method) const {
        std::vector<std::string> found;
        for (const std::string& call : standin.Calls())
            if (call.rfind(method, 0) == 0) found.push_back(call);
        return found;
    }

    /// A monster of kind `id` made on the current map at `position`: the player's side for a
    /// slot index >= 0, an enemy for -1.
    static Monster& Spawn(const std::string& id, std::int32_t index, const platform::Vector3& position) {
        const MonsterConfig& row = *GameSet::instance().matter->GetMonsterData(id);
        Map& current = map();
        Monster& m = *platform::Instantiate(row.monster->gameObject(), position, platform::rotation::identity,
                                            current.monsterNode.get())
                          .GetComponent<Monster>();
        if (index >= 0)
            current.AddPlayerMonster(m);
        else
            current.AddEnemyMonster(m);
        m.SetConfig(row, index);
        return m;
    }
    /// Kills every living enemy of the map.
    static void KillEnemies() {
        const std::vector<platform::Ref<Monster>> enemies = map().allEnemyMonster;
        for (const platform::Ref<Monster>& enemy : enemies)
            if (enemy && !enemy->isDie) enemy->HitMe(enemy->life);
    }
    /// Runs a frame (so that new components have started), then frames until a fixed
    /// physics step has run.
    void FixedStep() {
        ctx.Step();
        const double start = ctx.engine().clock().fixedTime;
        while (ctx.engine().clock().fixedTime == start) ctx.Step();
    }

    static GameSet& set() { return GameSet::instance(); }
    static GameManager& manager() { return *GameSet::instance().gameManager; }
    static ScreenSet& screens() { return ScreenSet::Of(manager()); }
    static Map& map() { return *manager().nowMap; }

    zrg::testing_support::StandinControl standin;
    platform::SceneTestContext ctx;
    platform::RecordingAudioBackend* audio = nullptr;

private:
    std::filesystem::path folder_;
};

}  // namespace game::testing_support
