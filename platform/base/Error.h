#pragma once

#include <string>
#include <utility>

namespace platform {

/// What is wrong with a piece of outside data (a file, a saved record, a configuration entry,
/// an answer from Java). `message` is the whole sentence a person reads and names the source
/// and the field; `source` and `field` repeat them for callers and tests.
struct Error {
    enum class Kind {
        Missing,     ///< There is nothing to read.
        Unreadable,  ///< It exists but cannot be read (rights, not a regular file, I/O).
        Malformed,   ///< It does not parse (not UTF-8, not JSON, not a plist, a bad header).
        WrongType,   ///< It parses, but is not what was asked for.
        OutOfRange,  ///< A value parses but lies outside what the field allows.
        Failed,      ///< An operation on it failed (a write, a move, a call).
    };

    Error(Kind errorKind, std::string text, std::string origin = {}, std::string fieldPath = {})
        : kind(errorKind), message(std::move(text)), source(std::move(origin)), field(std::move(fieldPath)) {}

    Kind kind;
    std::string message;
    /// The file or other origin, as given by the caller.
    std::string source;
    /// The field at fault, as a path ("monsters[2].atkCD"); empty when the whole source is.
    std::string field;
};

}  // namespace platform
