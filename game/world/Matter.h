#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/world/BoxUnLockConfig.h"
#include "game/world/LevelConfig.h"
#include "game/world/MapConfig.h"
#include "game/world/MonsterConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

namespace game {

class Box;
class HitPointBar;

/// The read-only game-data asset: sound clips, templates and the tables of monsters, maps,
/// levels and slot unlocks. Loaded once at start; owns the template trees that its typed
/// pointers lead into.
class Matter {
public:
    using Clip = std::shared_ptr<platform::AudioClip>;

    Clip CloseBtnAudio;
    Clip BtnAudio;
    Clip ToastAudio;
    Clip addCashAudio;
    Clip BornMonsterAudio;
    Clip MonsterDieAudio;
    Clip flashDoneAudio;
    Clip takeTueAudio;
    Clip takeFalseAudio;
    /// One is played at random for each hit a living monster takes. [Limit: 1..kMaxFightAudio]
    std::vector<Clip> FightAudio;
    static constexpr std::size_t kMaxFightAudio = 16;
    /// Carries the toast screen.
    const platform::GameObject* toastUI = nullptr;
    const platform::GameObject* FlyCash = nullptr;
    const HitPointBar* lifeBarUI = nullptr;
    const platform::GameObject* BornMonsterEff = nullptr;
    const platform::GameObject* HitEff = nullptr;
    Clip winAudio;
    Clip loseAudio;
    /// Searched while the record's useMainMonsterList is set. [Limit: 0..kMaxMonsterRows rows]
    std::vector<MonsterConfig> allMonster;
    /// Searched while it is clear. [Limit: 0..kMaxMonsterRows rows]
    std::vector<MonsterConfig> allIPOffMonster;
    static constexpr std::size_t kMaxMonsterRows = 256;
    /// [Limit: 1..kMaxMapRows rows]
    std::vector<MapConfig> allMap;
    static constexpr std::size_t kMaxMapRows = 64;
    /// Level index i plays row i modulo the row count. [Limit: 1..kMaxLevelRows rows]
    std::vector<LevelConfig> allLevel;
    static constexpr std::size_t kMaxLevelRows = 1000;
    /// [Limit: 0..kMaxUnlockRows rows]
    std::vector<BoxUnLockConfig> allBoxUnLockConfig;
    static constexpr std::size_t kMaxUnlockRows = UserData::kMaxBoxSlots;
    const Box* box = nullptr;
    /// Number of base box slots. [Limit: 1..kMaxAllBox]
    std::int32_t allBox = 6;
    /// The base slots and the most extra slots a record may hold fit in its slot list.
    static constexpr std::int32_t kMaxAllBox = UserData::kMaxBoxSlots - UserData::kMaxExtraSlotCount;

    /// The template trees the pointers above and the table rows lead into.
    std::vector<std::unique_ptr<platform::GameObject>> templates;

    /// The first row of the searched monster table with this ID (exact); nullptr when none.
    const MonsterConfig* GetMonsterData(std::string_view id) const;
    /// The first row of the map table with this ID; nullptr when none.
    const MapConfig* GetMapData(std::string_view id) const;
    /// The slot is locked: the first unlock row of its index asks for a later level than the
    /// record's. A slot without a row is never locked.
    bool CheckIsLock(std::int32_t index) const;
    /// The first unlock row of the slot index; nullptr when none.
    const BoxUnLockConfig* FindUnlock(std::int32_t index) const;
};

}  // namespace game
