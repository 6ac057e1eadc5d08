/*
 * Produces the identifier from one of two sources. The machine id is tried first: its trimmed
 * text, if it has the right form, is hashed together with the program's key. Otherwise the
 * identifier file in the data folder is used, and it is written with random digits when it is
 * missing or unusable. The same form check guards both files, and the data folder is touched only
 * when the first source fails.
 */
#include "platform/device/DeviceIdentifier.h"

#include <array>
#include <cstdint>
#include <fstream>

#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/FileAccess.h"

namespace platform {
namespace {

constexpr std::string_view kLogContext = "device";
// Keys the machine id for this program, as the machine-id documentation asks, so that the
// identifier cannot be matched with another program's.
constexpr std::string_view kProgramKey = "boxfight device identifier v1";

// Two digits a byte, high half first: 0xA3 becomes "a3".
std::string Hex(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

bool IsIdentifier(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Strips the end only, such as the final newline; leading blanks stay and make IsIdentifier refuse
// the text.
std::string Trimmed(std::string text) {
    const auto end = text.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}

std::string FromMachineId(const std::string& machineId) {
    std::array<std::uint8_t, 32> mac{};
    unsigned int length = 0;
    // The machine id is the HMAC key and the program's text the message. A change to either, or to
    // the cut below, gives existing machines a new identifier.
    HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
         reinterpret_cast<const unsigned char*>(kProgramKey.data()), kProgramKey.size(), mac.data(), &length);
    // The first 16 of the 32 bytes give the 32 digits.
    return Hex(mac.data(), 16);
}

std::string StoredOrNew(const std::filesystem::path& file) {
    const Result<std::string> read = FileAccess::ReadText(file);
    if (read && IsIdentifier(Trimmed(*read))) {
        return Trimmed(*read);
    }
    // A missing file is the normal first run and passes silently. Any other file is moved aside
    // before the write below can replace it.
    if (read || read.error().kind != Error::Kind::Missing) {
        const Result<std::filesystem::path> kept = DamagedFile::KeepAside(file);
        Log::Warning("device identifier file " + file.string() + " holds no identifier; " +
                         (kept ? "kept aside as " + kept->string() : kept.error().message) +
                         "; making a new identifier",
                     kLogContext);
    }
    std::array<std::uint8_t, 16> random{};
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        Log::Error("no random bytes for a device identifier", kLogContext);
    }
    const std::string identifier = Hex(random.data(), random.size());
    // A failed write is only logged; the caller still gets an identifier for this run.
    if (const Result<void> written = AtomicFile::Write(file, identifier + "\n"); !written) {
        Log::Error(written.error().message + "; the device identifier will change on the next run",
                   kLogContext);
    }
    return identifier;
}

}  // namespace

std::string DeviceIdentifier::Get() { return Get("/etc/machine-id", DataFolders::PersistentDataFolder()); }

std::string DeviceIdentifier::Get(const std::filesystem::path& machineIdFile,
                                  const std::filesystem::path& dataFolder) {
    const Result<std::string> machine = FileAccess::ReadText(machineIdFile);
    if (machine && IsIdentifier(Trimmed(*machine))) {
        return FromMachineId(Trimmed(*machine));
    }
    return StoredOrNew(dataFolder / "device-id");
}

}  // namespace platform
