#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zrg {

/// Local defaults of the remote configuration, by key name.
class ZRGParams {
public:
    /// Exactly one entry: UserGroup = 0. Never changed.
    static const std::map<std::string, std::int32_t>& DefaultParams();
};

}  // namespace zrg
