#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Error.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace game {

/// What GameDataReader throws, up to the loader that answers it: the Error, whose field is the
/// path in the file and whose text names the file and the field.
class GameDataError : public std::runtime_error {
public:
    explicit GameDataError(platform::Error error)
        : std::runtime_error(error.message), error_(std::move(error)) {}

    const platform::Error& error() const { return error_; }

private:
    platform::Error error_;
};

/// Reads the fields of one object of the game-data file, each by name, knowing where in the
/// file it is, so that a missing field (Missing), one of the wrong kind (WrongType) or one
/// outside its limits (OutOfRange) is reported as `file: field "allMonster[2].lifeNum" ...`.
/// Numbers and counts are checked against their limits before anything is made from them.
class GameDataReader {
public:
    /// `node` must outlive the reader.
    GameDataReader(const nlohmann::json& node, std::string file, std::string path = {});

    std::string Text(const char* name) const;
    /// [Limit: minimum..maximum]
    std::int32_t Int(const char* name, std::int32_t minimum, std::int32_t maximum) const;
    /// [Limit: minimum..maximum, finite as a float]
    float Float(const char* name, float minimum, float maximum) const;
    /// Four numbers 0..1: red, green, blue, alpha.
    platform::Color Color(const char* name) const;
    /// Two numbers, each within minimum..maximum.
    platform::Vector2 Vec2(const char* name, float minimum, float maximum) const;
    GameDataReader Object(const char* name) const;
    /// The objects of a list field, in order. [Limit: minCount..maxCount entries]
    std::vector<GameDataReader> List(const char* name, std::size_t minCount, std::size_t maxCount) const;
    /// The texts of a list field, in order. [Limit: minCount..maxCount entries]
    std::vector<std::string> Texts(const char* name, std::size_t minCount, std::size_t maxCount) const;

    /// Throws a GameDataError about the field `name` of this object.
    [[noreturn]] void Fail(const char* name, platform::Error::Kind kind, const std::string& problem) const;

private:
    [[noreturn]] void FailAt(const std::string& path, platform::Error::Kind kind,
                             const std::string& problem) const;
    const nlohmann::json& Field(const char* name) const;
    /// The list field, once its length is within the limits.
    const nlohmann::json& ListField(const char* name, std::size_t minCount, std::size_t maxCount) const;
    std::string PathOf(const char* name) const;
    std::vector<float> Numbers(const char* name, std::size_t count, float minimum, float maximum) const;

    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};

}  // namespace game
