#include "game/content/GameDataReader.h"

#include <cmath>
#include <limits>

namespace game {

using nlohmann::json;
using Kind = platform::Error::Kind;

GameDataReader::GameDataReader(const json& node, std::string file, std::string path)
    : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

std::string GameDataReader::PathOf(const char* name) const {
    return path_.empty() ? name : path_ + "." + name;
}

void GameDataReader::Fail(const char* name, Kind kind, const std::string& problem) const {
    FailAt(PathOf(name), kind, problem);
}

void GameDataReader::FailAt(const std::string& path, Kind kind, const std::string& problem) const {
    throw GameDataError(platform::Error(kind, file_ + ": field \"" + path + "\" " + problem, file_, path));
}

const json& GameDataReader::Field(const char* name) const {
    const auto it = node_->find(name);
    if (it == node_->end()) Fail(name, Kind::Missing, "is missing");
    return *it;
}

std::string GameDataReader::Text(const char* name) const {
    const json& value = Field(name);
    if (!value.is_string()) Fail(name, Kind::WrongType, "is not a text");
    return value.get<std::string>();
}

std::int32_t GameDataReader::Int(const char* name) const {
    const json& value = Field(name);
    if (!value.is_number_integer() || value < json(std::numeric_limits<std::int32_t>::min()) ||
        value > json(std::numeric_limits<std::int32_t>::max()))
        Fail(name, Kind::WrongType, "is not a 32-bit integer");
    return value.get<std::int32_t>();
}

float GameDataReader::Float(const char* name) const {
    const json& value = Field(name);
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        Fail(name, Kind::WrongType, "is not a number");
    return value.get<float>();
}

std::vector<float> GameDataReader::Numbers(const char* name, std::size_t count) const {
    const json& value = Field(name);
    if (!value.is_array() || value.size() != count)
        Fail(name, Kind::WrongType, "is not a list of " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    for (const json& n : value) {
        if (!n.is_number() || !std::isfinite(n.get<double>()))
            Fail(name, Kind::WrongType, "is not a list of " + std::to_string(count) + " numbers");
        numbers.push_back(n.get<float>());
    }
    return numbers;
}

platform::Color GameDataReader::Color(const char* name) const {
    const std::vector<float> c = Numbers(name, 4);
    for (const float channel : c)
        if (channel < 0.f || channel > 1.f) Fail(name, Kind::OutOfRange, "has a channel outside 0..1");
    return {c[0], c[1], c[2], c[3]};
}

platform::Vector2 GameDataReader::Vec2(const char* name) const {
    const std::vector<float> v = Numbers(name, 2);
    return {v[0], v[1]};
}

GameDataReader GameDataReader::Object(const char* name) const {
    const json& value = Field(name);
    if (!value.is_object()) Fail(name, Kind::WrongType, "is not an object");
    return GameDataReader(value, file_, PathOf(name));
}

std::vector<GameDataReader> GameDataReader::List(const char* name) const {
    const json& value = Field(name);
    if (!value.is_array()) Fail(name, Kind::WrongType, "is not a list");
    std::vector<GameDataReader> items;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string item = PathOf(name) + "[" + std::to_string(i) + "]";
        if (!value[i].is_object()) FailAt(item, Kind::WrongType, "is not an object");
        items.emplace_back(value[i], file_, item);
    }
    return items;
}

std::vector<std::string> GameDataReader::Texts(const char* name) const {
    const json& value = Field(name);
    if (!value.is_array()) Fail(name, Kind::WrongType, "is not a list of texts");
    std::vector<std::string> texts;
    for (const json& t : value) {
        if (!t.is_string()) Fail(name, Kind::WrongType, "is not a list of texts");
        texts.push_back(t.get<std::string>());
    }
    return texts;
}

}  // namespace game
