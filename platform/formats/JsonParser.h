#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/Result.h"

namespace platform {

/// Parses JSON text and, when it cannot, says where: a number beyond a double's range (1e400)
/// or a syntax error deep in a file is reported with the path of the field being read.
class JsonParser {
public:
    /// The value, or an Error whose `field` is the path at which the parser stopped
    /// ("allMonster[0].atkCD"; empty at the top) and whose `message` is the parser's reason.
    /// Always Malformed: a number too large for a double does not parse either. The caller
    /// names the source.
    static Result<nlohmann::json> Parse(std::string_view text);
    /// " at field \"path\"" for an error of Parse with a field; else empty.
    static std::string Where(const Error& error);
};

}  // namespace platform
