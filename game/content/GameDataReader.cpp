/*
 * Turns fields of a parsed JSON object into checked C++ values, or throws a GameDataError that
 * says where in the file the trouble is. Each typed read goes through Field, which finds the value
 * or fails, then checks the kind, then the limits, and converts last. Object and List hand out
 * further readers that point into the same document and carry a longer path, so an error deep in a
 * table still names its full place.
 */
#include "game/content/GameDataReader.h"

#include <sstream>

namespace game {

using nlohmann::json;
using Kind = platform::Error::Kind;

namespace {

template <class T>
std::string Range(T minimum, T maximum) {
    std::ostringstream text;
    text << minimum << ".." << maximum;
    return text.str();
}

}  // namespace

GameDataReader::GameDataReader(const json& node, std::string file, std::string path)
    : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

// The top object has an empty path, so its fields stand alone: "allMonster". Below it a dot joins
// the two: "allMonster[2]" and "lifeNum" give "allMonster[2].lifeNum".
std::string GameDataReader::PathOf(const char* name) const {
    return path_.empty() ? name : path_ + "." + name;
}

void GameDataReader::Fail(const char* name, Kind kind, const std::string& problem) const {
    FailAt(PathOf(name), kind, problem);
}

// Takes a finished path, for places such as list entries that have an index and no field name.
void GameDataReader::FailAt(const std::string& path, Kind kind, const std::string& problem) const {
    throw GameDataError(platform::Error(kind, file_ + ": field \"" + path + "\" " + problem, file_, path));
}

// The reference points into the document, so it holds only as long as the document does.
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

std::int32_t GameDataReader::Int(const char* name, std::int32_t minimum, std::int32_t maximum) const {
    const json& value = Field(name);
    if (!value.is_number_integer()) Fail(name, Kind::WrongType, "is not an integer");
    // Compared as JSON numbers, before the narrowing: 3000000000 is refused here as it stands and
    // is not first squeezed into 32 bits.
    if (value < json(minimum) || value > json(maximum))
        Fail(name, Kind::OutOfRange, "is " + value.dump() + ", outside " + Range(minimum, maximum));
    return value.get<std::int32_t>();
}

float GameDataReader::Float(const char* name, float minimum, float maximum) const {
    // With count 0 Numbers returns exactly one entry or throws, so index 0 exists.
    return Numbers(name, 0, minimum, maximum)[0];
}

std::vector<float> GameDataReader::Numbers(const char* name, std::size_t count, float minimum,
                                           float maximum) const {
    const json& field = Field(name);
    // Count 0 asks for one plain number rather than a list.
    const bool list = count > 0;
    const std::string kind = list ? "a list of " + std::to_string(count) + " numbers" : "a number";
    // The length must match exactly: three numbers for a colour are refused, and so are five.
    // Callers index the result without checking again.
    if (list && (!field.is_array() || field.size() != count)) Fail(name, Kind::WrongType, "is not " + kind);
    std::vector<float> numbers;
    // A plain number is wrapped in a list of one so that both forms pass the same checks. A list
    // given where one number is wanted becomes the single entry itself and fails as not a number.
    for (const json& n : list ? field : json::array({field})) {
        if (!n.is_number()) Fail(name, Kind::WrongType, "is not " + kind);
        // Compared as a double, so that a value beyond float's range is never converted.
        const double number = n.get<double>();
        // Written as "not inside" because comparisons with a NaN are false: a NaN is refused too,
        // which "below or above" would let through.
        if (!(number >= minimum && number <= maximum))
            Fail(name, Kind::OutOfRange, "holds " + n.dump() + ", outside " + Range(minimum, maximum));
        numbers.push_back(static_cast<float>(number));
    }
    return numbers;
}

platform::Color GameDataReader::Color(const char* name) const {
    const std::vector<float> c = Numbers(name, 4, 0.f, 1.f);
    return {c[0], c[1], c[2], c[3]};
}

platform::Vector2 GameDataReader::Vec2(const char* name, float minimum, float maximum) const {
    const std::vector<float> v = Numbers(name, 2, minimum, maximum);
    return {v[0], v[1]};
}

GameDataReader GameDataReader::Object(const char* name) const {
    const json& value = Field(name);
    if (!value.is_object()) Fail(name, Kind::WrongType, "is not an object");
    return GameDataReader(value, file_, PathOf(name));
}

const json& GameDataReader::ListField(const char* name, std::size_t minCount, std::size_t maxCount) const {
    const json& value = Field(name);
    if (!value.is_array()) Fail(name, Kind::WrongType, "is not a list");
    if (value.size() < minCount || value.size() > maxCount)
        Fail(name, Kind::OutOfRange,
             "has " + std::to_string(value.size()) + " entries, outside " + Range(minCount, maxCount));
    return value;
}

std::vector<GameDataReader> GameDataReader::List(const char* name, std::size_t minCount,
                                                 std::size_t maxCount) const {
    const json& value = ListField(name, minCount, maxCount);
    std::vector<GameDataReader> items;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Entries count from 0, as in "allMonster[0]".
        const std::string item = PathOf(name) + "[" + std::to_string(i) + "]";
        if (!value[i].is_object()) FailAt(item, Kind::WrongType, "is not an object");
        items.emplace_back(value[i], file_, item);
    }
    return items;
}

std::vector<std::string> GameDataReader::Texts(const char* name, std::size_t minCount,
                                               std::size_t maxCount) const {
    std::vector<std::string> texts;
    for (const json& t : ListField(name, minCount, maxCount)) {
        // One wrong entry refuses the whole list, and the error names the list, not the entry.
        if (!t.is_string()) Fail(name, Kind::WrongType, "is not a list of texts");
        texts.push_back(t.get<std::string>());
    }
    return texts;
}

}  // namespace game
