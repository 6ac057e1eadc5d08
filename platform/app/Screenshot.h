#pragma once

#include <string>

namespace platform {

/// Writes what the current GL context has drawn (its back buffer, at the viewport's size)
/// to a PNG file.
class Screenshot {
public:
    /// False (with an error naming the file) when the file cannot be written.
    static bool Save(const std::string& path);
};

}  // namespace platform
