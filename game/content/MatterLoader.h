#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/world/Matter.h"

namespace game {

/// Reads the game-data file (tables, sound keys, template keys, map layouts) into a Matter and
/// builds its templates. A file that does not parse, misses a field, or names a sound,
/// template, map or monster that does not exist gives no Matter and an error that names the
/// file and the field.
class MatterLoader {
public:
    /// Fits GameSet::MatterLoader.
    static std::unique_ptr<Matter> Load(const std::filesystem::path& file, std::string& error);
    /// The same from the file's text; `file` names it in errors.
    static std::unique_ptr<Matter> Parse(std::string_view text, const std::string& file, std::string& error);
};

}  // namespace game
