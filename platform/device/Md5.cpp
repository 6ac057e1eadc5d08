#include "platform/device/Md5.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace platform {

std::array<std::uint8_t, 16> Md5::Digest(std::string_view bytes) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        // Only a crypto library built without MD5 gets here: a broken installation.
        throw std::runtime_error("OpenSSL cannot compute MD5 digests");
    }
    return digest;
}

}  // namespace platform
