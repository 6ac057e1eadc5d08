#include "platform/formats/JsonNode.h"

#include <limits>

namespace platform {

JsonNode::JsonNode(nlohmann::json value) : value_(std::move(value)) {}

Result<JsonNode> JsonNode::Parse(std::string_view text, std::string_view source) {
    try {
        return JsonNode(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& problem) {
        return Error(Error::Kind::Malformed,
                     std::string(source) + " is not one JSON value: " + problem.what(), std::string(source));
    }
}

std::string JsonNode::Print() const {
    return value_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonNode::Kind JsonNode::GetKind() const {
    switch (value_.type()) {
        case nlohmann::json::value_t::object: return Kind::Object;
        case nlohmann::json::value_t::array: return Kind::Array;
        case nlohmann::json::value_t::string: return Kind::Text;
        case nlohmann::json::value_t::boolean: return Kind::Bool;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return Kind::Number;
        default: return Kind::Null;
    }
}

std::optional<std::string> JsonNode::AsText() const {
    if (!value_.is_string()) {
        return std::nullopt;
    }
    return value_.get<std::string>();
}

std::optional<bool> JsonNode::AsBool() const {
    if (!value_.is_boolean()) {
        return std::nullopt;
    }
    return value_.get<bool>();
}

std::optional<double> JsonNode::AsNumber() const {
    if (!value_.is_number()) {
        return std::nullopt;
    }
    return value_.get<double>();
}

std::optional<std::int64_t> JsonNode::AsInteger() const {
    if (value_.is_number_integer() && !value_.is_number_unsigned()) {
        return value_.get<std::int64_t>();
    }
    // The parser stores every non-negative integer as unsigned; above the signed range it
    // does not fit the answer.
    if (value_.is_number_unsigned() &&
        value_.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(value_.get<std::uint64_t>());
    }
    return std::nullopt;
}

std::optional<JsonNode> JsonNode::Member(std::string_view key) const {
    if (!value_.is_object()) {
        return std::nullopt;
    }
    const auto found = value_.find(key);
    if (found == value_.end()) {
        return std::nullopt;
    }
    return JsonNode(*found);
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    if (value_.is_object()) {
        for (const auto& [key, value] : value_.items()) {
            members.emplace_back(key, JsonNode(value));
        }
    }
    return members;
}

std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> elements;
    if (value_.is_array()) {
        for (const auto& value : value_) {
            elements.emplace_back(value);
        }
    }
    return elements;
}

}  // namespace platform
