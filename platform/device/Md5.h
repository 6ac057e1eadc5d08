#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

/// MD5 digests (through OpenSSL). For identifiers and checksums, not for security.
class Md5 {
public:
    static std::array<std::uint8_t, 16> Digest(std::string_view bytes);
};

}  // namespace platform
