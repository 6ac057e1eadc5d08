#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace game {

/// What GameDataReader throws: a text that names the file and the field.
class GameDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the fields of one object of the game-data file, each by name, knowing where in the
/// file it is, so that a missing field or one of the wrong kind is reported as
/// `file: field "allMonster[2].lifeNum" ...`.
class GameDataReader {
public:
    /// `node` must outlive the reader.
    GameDataReader(const nlohmann::json& node, std::string file, std::string path = {});

    std::string Text(const char* name) const;
    std::int32_t Int(const char* name) const;
    /// [Limit: finite]
    float Float(const char* name) const;
    /// Four numbers 0..1: red, green, blue, alpha.
    platform::Color Color(const char* name) const;
    /// Two numbers.
    platform::Vector2 Vec2(const char* name) const;
    GameDataReader Object(const char* name) const;
    /// The objects of a list field, in order.
    std::vector<GameDataReader> List(const char* name) const;
    /// The texts of a list field, in order.
    std::vector<std::string> Texts(const char* name) const;

    /// Throws a GameDataError about the field `name` of this object.
    [[noreturn]] void Fail(const char* name, const std::string& problem) const;

private:
    const nlohmann::json& Field(const char* name) const;
    std::string PathOf(const char* name) const;
    std::vector<float> Numbers(const char* name, std::size_t count) const;

    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};

}  // namespace game
