#include "platform/formats/JsonParser.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
namespace {

using nlohmann::json;

/// One open object or list on the way down to the value being read.
struct Level {
    bool list = false;
    /// The key of the member being read (objects).
    std::string key;
    /// The index of the item being read (lists).
    std::size_t index = 0;
};

std::string PathOf(const std::vector<Level>& levels) {
    std::string path;
    for (const Level& level : levels) {
        if (level.list) {
            path += "[" + std::to_string(level.index) + "]";
        } else if (!level.key.empty()) {
            path += (path.empty() ? "" : ".") + level.key;
        }
    }
    return path;
}

}  // namespace

Result<json> JsonParser::Parse(std::string_view text) {
    std::vector<Level> levels;
    const auto itemDone = [&levels] {
        if (!levels.empty() && levels.back().list) ++levels.back().index;
    };
    const json::parser_callback_t follow = [&levels, &itemDone](int, json::parse_event_t event,
                                                                json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start: levels.push_back({}); break;
            case json::parse_event_t::array_start:
                levels.push_back({.list = true, .key = {}, .index = 0});
                break;
            case json::parse_event_t::key: levels.back().key = parsed.get<std::string>(); break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                levels.pop_back();
                itemDone();
                break;
            case json::parse_event_t::value: itemDone(); break;
        }
        return true;
    };
    try {
        return json::parse(text, follow);
    } catch (const json::exception& problem) {
        const std::string field = PathOf(levels);
        return Error(Error::Kind::Malformed, problem.what(), {}, field);
    }
}

std::string JsonParser::Where(const Error& error) {
    return error.field.empty() ? "" : " at field \"" + error.field + "\"";
}

}  // namespace platform
