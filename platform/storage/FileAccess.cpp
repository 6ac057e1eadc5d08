/*
 * Reads a whole file into memory and hands it out only if it is valid UTF-8. The file's type is
 * checked before it is opened, and the text is validated before the byte-order mark is cut off.
 * Each stage that fails returns its own kind of error, which lets a caller tell an absent file
 * from a damaged one.
 */
#include "platform/storage/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and values above
// U+10FFFF included), or none.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        // The smallest value that needs this many bytes; a decoded value below it is an overlong
        // form.
        char32_t minimum = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, minimum = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, minimum = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, minimum = 0x10000, code = lead & 0x07;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text is invalid; this also keeps the loop below
        // within bounds.
        if (i + length > text.size()) {
            return i;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return i;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // C0 80 decodes to 0, below its minimum of 0x80, and ED A0 80 decodes to the surrogate
        // 0xD800; both are refused.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return i;
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace

bool FileAccess::Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

Result<std::string> FileAccess::ReadText(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code code;
    const auto status = std::filesystem::status(file, code);
    if (status.type() == std::filesystem::file_type::not_found) {
        return Error(Error::Kind::Missing, "file " + name + " does not exist", name);
    }
    // Also taken when the status itself could not be read, for example for lack of permission on a
    // folder.
    if (status.type() != std::filesystem::file_type::regular) {
        return Error(Error::Kind::Unreadable, "file " + name + " is not a regular file", name);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Error(Error::Kind::Unreadable, "cannot open file " + name + ": " + std::strerror(errno), name);
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return Error(Error::Kind::Unreadable, "cannot read file " + name, name);
    }
    if (const auto bad = FirstInvalidUtf8(text)) {
        return Error(Error::Kind::Malformed,
                     "file " + name + " is not UTF-8 text (byte " + std::to_string(*bad) + ")", name);
    }
    // The mark is itself valid UTF-8, so it passes the check above, and byte offsets in errors
    // count it.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    return text;
}

}  // namespace platform
