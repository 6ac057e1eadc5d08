#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/world/Matter.h"
#include "platform/base/Result.h"

namespace game {

/// Reads the game-data file (tables, sound keys, template keys, map layouts) into a Matter and
/// builds its templates. A file that does not parse (Malformed), misses a field (Missing), holds
/// one of the wrong kind (WrongType), or names a sound, template, map or monster that does not
/// exist (OutOfRange) gives no Matter and an error that names the file and, as `field`, the
/// field's path ("allMonster[2].lifeNum").
class MatterLoader {
public:
    /// Fits GameSet::MatterLoader.
    static platform::Result<std::unique_ptr<Matter>> Load(const std::filesystem::path& file);
    /// The same from the file's text; `file` names it in errors.
    static platform::Result<std::unique_ptr<Matter>> Parse(std::string_view text, const std::string& file);
};

}  // namespace game
