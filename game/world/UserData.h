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
    /// Current level, 0-based (shown as levelIndex + 1). [Limit: >= 0]
    std::int32_t levelIndex = 0;
    /// Interstitials asked for.
    std::int32_t interstitialCount = 0;
    /// Kept in the record; the game neither sets nor reads it.
    bool spareFlag1 = false;
    /// Kept in the record; the game never reads it.
    bool spareFlag2 = true;
    /// Box slots added by rewarded videos.
    std::int32_t extraSlotCount = 0;
    /// Base slots first, then extra slots.
    std::vector<UserMonsterConfig> boxSlots;
    /// Which monster table Matter::GetMonsterData searches.
    bool useMainMonsterList = true;

    /// The stored form: one member per field, under the field's name.
    nlohmann::json ToJson() const;
    /// The record read back from its stored form, which `source` (the record's file) names in
    /// errors. When `json` is not a whole record the error names the field (`field`
    /// "boxSlots[1].boxMonsterId") that is Missing, of the WrongType, or OutOfRange of its limits.
    static platform::Result<UserData> FromJson(const nlohmann::json& json, const std::string& source);
};

}  // namespace game
