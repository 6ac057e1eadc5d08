#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/world/SetData.h"
#include "game/world/UserMonsterConfig.h"
#include "platform/base/Result.h"

namespace game {

/// The saved player record: switches, level, counters and box slots. GameSet keeps the one
/// record in memory and writes it whole to the save-data store.
struct UserData {
    /// Type tag the record is stored under.
    static constexpr const char* kTypeName = "UserData";

    SetData setData;
    /// Current level, 0-based (shown as levelIndex + 1). [Limit: 0..kMaxLevelIndex]
    std::int32_t levelIndex = 0;
    /// A million levels: years of play, and "level N" stays far from overflowing.
    static constexpr std::int32_t kMaxLevelIndex = 999'999;
    /// Interstitials asked for. [Limit: 0..kMaxInterstitialCount]
    std::int32_t interstitialCount = 0;
    static constexpr std::int32_t kMaxInterstitialCount = 1'000'000'000;
    /// Kept in the record; the game neither sets nor reads it.
    bool spareFlag1 = false;
    /// Kept in the record; the game never reads it.
    bool spareFlag2 = true;
    /// Box slots added by rewarded videos. [Limit: 0..kMaxExtraSlotCount]
    std::int32_t extraSlotCount = 0;
    static constexpr std::int32_t kMaxExtraSlotCount = 100;
    /// Base slots first, then extra slots. [Limit: 0..kMaxBoxSlots entries]
    std::vector<UserMonsterConfig> boxSlots;
    static constexpr std::int32_t kMaxBoxSlots = 130;
    /// Which monster table Matter::GetMonsterData searches.
    bool useMainMonsterList = true;

    /// Moves the level index by `step`, staying within 0..kMaxLevelIndex.
    void StepLevel(std::int32_t step);
    /// Counts an interstitial request; the count stays at its limit once there.
    void CountInterstitial();
    /// Adds an extra slot to the count unless it is at its limit.
    void AddExtraSlot();

    /// The stored form: one member per field, under the field's name.
    nlohmann::json ToJson() const;
    /// The record read back from its stored form, which `source` (the record's file) names in
    /// errors. When `json` is not a whole record the error names the field (`field`
    /// "boxSlots[1].boxMonsterId") that is Missing, of the WrongType, or OutOfRange of its limits;
    /// the slot list's length is checked before any slot is read.
    static platform::Result<UserData> FromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace game
