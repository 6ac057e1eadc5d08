#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Result.h"

namespace platform {

/// One JSON value (object, array, number, text, bool or null) with typed reads, parsed from
/// and printed as JSON text. The bridge hands these across to Java as text.
class JsonNode {
public:
    enum class Kind { Null, Object, Array, Number, Text, Bool };

    /// A null node.
    JsonNode() = default;
    explicit JsonNode(nlohmann::json value);

    /// The node of a JSON text, or a Malformed error naming `source` when the text is not
    /// exactly one JSON value.
    static Result<JsonNode> Parse(std::string_view text, std::string_view source = "JSON text");

    /// Compact JSON text; a text value holding invalid UTF-8 prints those bytes as U+FFFD.
    std::string Print() const;

    Kind GetKind() const;
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// The value when the node is of that kind, else none.
    std::optional<std::string> AsText() const;
    std::optional<bool> AsBool() const;
    std::optional<double> AsNumber() const;
    /// Only for numbers written without fraction or exponent that fit 64 bits.
    std::optional<std::int64_t> AsInteger() const;

    /// The member under `key` of an object node; none for other kinds or an absent key.
    std::optional<JsonNode> Member(std::string_view key) const;
    /// The members of an object node in key order; empty for other kinds.
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    /// The elements of an array node in order; empty for other kinds.
    std::vector<JsonNode> Elements() const;

    const nlohmann::json& Json() const { return value_; }

    friend bool operator==(const JsonNode&, const JsonNode&) = default;

private:
    nlohmann::json value_;
};

}  // namespace platform
