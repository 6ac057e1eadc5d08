#include "game/world/UserData.h"

namespace game {
namespace {

using nlohmann::json;

/// Reads `object[name]` into `out` when it holds a value of T's kind; else names the field.
template <class T>
bool ReadField(const json& object, const char* name, const std::string& where, T& out, std::string& error) {
    const auto it = object.find(name);
    bool fits = false;
    if (it != object.end()) {
        if constexpr (std::is_same_v<T, bool>)
            fits = it->is_boolean();
        else if constexpr (std::is_same_v<T, std::string>)
            fits = it->is_string();
        else
            fits = it->is_number_integer() && *it >= json(INT32_MIN) && *it <= json(INT32_MAX);
    }
    if (!fits) {
        error = "field \"" + where + name + "\" is missing or not a " +
                (std::is_same_v<T, bool>          ? "bool"
                 : std::is_same_v<T, std::string> ? "text"
                                                  : "32-bit integer");
        return false;
    }
    out = it->get<T>();
    return true;
}

bool ReadObject(const json& object, const char* name, const json*& out, std::string& error) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_object()) {
        error = std::string("field \"") + name + "\" is missing or not an object";
        return false;
    }
    out = &*it;
    return true;
}

}  // namespace

json UserData::ToJson() const {
    json slots = json::array();
    for (const UserMonsterConfig& slot : boxSlots)
        slots.push_back({{"boxMonsterId", slot.boxMonsterId}, {"isExtraSlot", slot.isExtraSlot}});
    return {
        {"setData", {{"soundOn", setData.soundOn}, {"vibrationOn", setData.vibrationOn}}},
        {"levelIndex", levelIndex},
        {"interstitialCount", interstitialCount},
        {"spareFlag1", spareFlag1},
        {"spareFlag2", spareFlag2},
        {"extraSlotCount", extraSlotCount},
        {"boxSlots", std::move(slots)},
        {"useMainMonsterList", useMainMonsterList},
    };
}

std::optional<UserData> UserData::FromJson(const json& record, std::string& error) {
    if (!record.is_object()) {
        error = "the record is not an object";
        return std::nullopt;
    }
    UserData data;
    const json* set = nullptr;
    const bool whole = ReadObject(record, "setData", set, error) &&
                       ReadField(*set, "soundOn", "setData.", data.setData.soundOn, error) &&
                       ReadField(*set, "vibrationOn", "setData.", data.setData.vibrationOn, error) &&
                       ReadField(record, "levelIndex", "", data.levelIndex, error) &&
                       ReadField(record, "interstitialCount", "", data.interstitialCount, error) &&
                       ReadField(record, "spareFlag1", "", data.spareFlag1, error) &&
                       ReadField(record, "spareFlag2", "", data.spareFlag2, error) &&
                       ReadField(record, "extraSlotCount", "", data.extraSlotCount, error) &&
                       ReadField(record, "useMainMonsterList", "", data.useMainMonsterList, error);
    if (!whole) return std::nullopt;
    for (const auto& [name, value] :
         {std::pair{"levelIndex", data.levelIndex}, std::pair{"extraSlotCount", data.extraSlotCount}})
        if (value < 0) {
            error = std::string("field \"") + name + "\" is below 0";
            return std::nullopt;
        }
    const auto slots = record.find("boxSlots");
    if (slots == record.end() || !slots->is_array()) {
        error = "field \"boxSlots\" is missing or not a list";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < slots->size(); ++i) {
        const json& item = (*slots)[i];
        const std::string where = "boxSlots[" + std::to_string(i) + "].";
        UserMonsterConfig slot;
        if (!item.is_object()) {
            error = "field \"boxSlots[" + std::to_string(i) + "]\" is not an object";
            return std::nullopt;
        }
        if (!ReadField(item, "boxMonsterId", where, slot.boxMonsterId, error) ||
            !ReadField(item, "isExtraSlot", where, slot.isExtraSlot, error))
            return std::nullopt;
        data.boxSlots.push_back(std::move(slot));
    }
    return data;
}

}  // namespace game
