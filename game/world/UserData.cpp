/*
 * Converts the saved record to JSON and back, and keeps its counters within their limits. ToJson
 * writes the fields under fixed names and FromJson looks for those same names, so the two must
 * change together. FromJson sends its reads through one FieldReader, which remembers the first
 * failure and lets later reads run on; the outcome is checked once at the end, and a partly filled
 * record is then dropped in favour of the error.
 */
#include "game/world/UserData.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace game {
namespace {

using nlohmann::json;
using platform::Error;

// The last branch is meant for std::int32_t: a float such as 5.0 is refused, and so is 3000000000,
// which get would otherwise narrow silently.
template <class T>
bool Fits(const json& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        return value.is_string();
    else
        return value.is_number_integer() && value >= json(INT32_MIN) && value <= json(INT32_MAX);
}

template <class T>
constexpr const char* kKindName = std::is_same_v<T, bool>          ? "bool"
                                  : std::is_same_v<T, std::string> ? "text"
                                                                   : "32-bit integer";

/// Reads the fields of one stored record in turn. The first field that is missing or does not
/// fit becomes the failure, naming the file and the field; later reads change nothing.
class FieldReader {
public:
    explicit FieldReader(const std::string& source) : source_(source) {}

    /// `object[name]` into `out` when it holds an integer within minimum..maximum.
    void Read(const json& object, const char* name, std::int32_t& out, std::int32_t minimum,
              std::int32_t maximum) {
        // A failed read leaves out as it was and has already recorded its failure, so the range
        // test cannot replace it. A levelIndex of 1000000 fits 32 bits but fails here as
        // OutOfRange for 0..999999.
        Read(object, "", name, out);
        if (out < minimum || out > maximum)
            Fail(Error::Kind::OutOfRange, name,
                 "is " + std::to_string(out) + ", outside " + std::to_string(minimum) + ".." +
                     std::to_string(maximum));
    }

    /// `object[name]` into `out` when it holds a value of T's kind; `path` leads to `object`.
    template <class T>
    void Read(const json& object, const std::string& path, const char* name, T& out) {
        const auto it = object.find(name);
        if (it != object.end() && Fits<T>(*it)) {
            out = it->get<T>();
            return;
        }
        Fail(it == object.end() ? Error::Kind::Missing : Error::Kind::WrongType, path + name,
             std::string("is missing or not a ") + kKindName<T>);
    }

    /// `record[name]` when it is of `type`; else an empty one of that type.
    const json& Part(const json& record, const char* name, json::value_t type) {
        // Static, because a reference is returned. The caller carries on with an empty part
        // instead of testing for failure, and reads from it fail without replacing the first
        // error.
        static const json kNoObject = json::object();
        static const json kNoList = json::array();
        const auto it = record.find(name);
        if (it != record.end() && it->type() == type) return *it;
        Fail(it == record.end() ? Error::Kind::Missing : Error::Kind::WrongType, name,
             type == json::value_t::object ? "is missing or not an object" : "is missing or not a list");
        return type == json::value_t::object ? kNoObject : kNoList;
    }

    void Fail(Error::Kind kind, const std::string& field, const std::string& problem) {
        if (!failure_)
            failure_.emplace(kind, "saved record " + source_ + ": field \"" + field + "\" " + problem,
                             source_, field);
    }

    const std::optional<Error>& failure() const { return failure_; }

private:
    // A reference, so the string passed in must outlive the reader.
    const std::string& source_;
    std::optional<Error> failure_;
};

}  // namespace

void UserData::StepLevel(std::int32_t step) {
    // The sum is taken in 64 bits, as 999999 plus a step near INT32_MAX would overflow 32; a step
    // of -1 at level 0 stays at 0.
    levelIndex = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{levelIndex} + step, 0, kMaxLevelIndex));
}

void UserData::CountInterstitial() {
    if (interstitialCount < kMaxInterstitialCount) ++interstitialCount;
}

void UserData::AddExtraSlot() {
    // Raises the count alone; boxSlots gets no entry here.
    if (extraSlotCount < kMaxExtraSlotCount) ++extraSlotCount;
}

json UserData::ToJson() const {
    // Starts as an array so that an empty slot list is stored as [], not as null, which FromJson
    // would refuse.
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

// Unknown members are ignored, but a missing one fails the whole read, so a field added here makes
// records saved without it unreadable.
platform::Result<UserData> UserData::FromJson(const json& record, const std::string& source) {
    if (!record.is_object())
        return Error(Error::Kind::WrongType, "saved record " + source + ": the record is not an object",
                     source);
    FieldReader fields(source);
    UserData data;
    const json& set = fields.Part(record, "setData", json::value_t::object);
    fields.Read(set, "setData.", "soundOn", data.setData.soundOn);
    fields.Read(set, "setData.", "vibrationOn", data.setData.vibrationOn);
    fields.Read(record, "levelIndex", data.levelIndex, 0, kMaxLevelIndex);
    fields.Read(record, "interstitialCount", data.interstitialCount, 0, kMaxInterstitialCount);
    fields.Read(record, "", "spareFlag1", data.spareFlag1);
    fields.Read(record, "", "spareFlag2", data.spareFlag2);
    fields.Read(record, "extraSlotCount", data.extraSlotCount, 0, kMaxExtraSlotCount);
    fields.Read(record, "", "useMainMonsterList", data.useMainMonsterList);
    const json& slots = fields.Part(record, "boxSlots", json::value_t::array);
    if (slots.size() > static_cast<std::size_t>(kMaxBoxSlots))
        fields.Fail(
            Error::Kind::OutOfRange, "boxSlots",
            "has " + std::to_string(slots.size()) + " slots, more than " + std::to_string(kMaxBoxSlots));
    // Skipped entirely after an earlier failure, so a list of 131 slots is refused without being
    // walked.
    for (std::size_t i = 0; i < slots.size() && !fields.failure(); ++i) {
        const std::string at = "boxSlots[" + std::to_string(i) + "]";
        // Reading goes on after this: find on a non-object gives end(), so both reads fail too,
        // and the first error stands.
        if (!slots[i].is_object()) fields.Fail(Error::Kind::WrongType, at, "is not an object");
        UserMonsterConfig slot;
        fields.Read(slots[i], at + ".", "boxMonsterId", slot.boxMonsterId);
        fields.Read(slots[i], at + ".", "isExtraSlot", slot.isExtraSlot);
        data.boxSlots.push_back(std::move(slot));
    }
    if (fields.failure()) return *fields.failure();
    return data;
}

}  // namespace game
