#include "publisher_sdk/local_config/ZRGFolderBounds.h"

#include <algorithm>
#include <system_error>

namespace zrg {

bool ZRGFolderBounds::Holds(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    if (base.filename().empty()) base = base.parent_path();  // a folder named with a final '/'

    const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
    if (error) return false;
    // Compared element by element, so "conf" does not hold "conf2/x".
    const auto [baseEnd, targetAt] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return baseEnd == base.end() && targetAt != target.end();
}

}  // namespace zrg
