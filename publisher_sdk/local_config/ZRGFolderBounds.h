#pragma once

#include <filesystem>

namespace zrg {

/// Keeps the SDK's file readers inside their folder: a name with ".." or a link on the way that
/// leads out of the folder would read a file the folder does not hold.
class ZRGFolderBounds {
public:
    ZRGFolderBounds() = delete;

    /// Whether `file`, with every link on its way followed and every ".." applied, lies inside
    /// `folder` (with its own links followed). A file that does not exist yet may still lie inside.
    static bool Holds(const std::filesystem::path& folder, const std::filesystem::path& file);
};

}  // namespace zrg
