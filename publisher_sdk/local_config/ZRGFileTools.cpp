#include "publisher_sdk/local_config/ZRGFileTools.h"

#include <cstdio>

#include "platform/device/WebRequest.h"
#include "platform/storage/DataFolders.h"
#include "publisher_sdk/local_config/ZRGFolderBounds.h"
#include "publisher_sdk/native/ZRGDebugger.h"

namespace zrg {
namespace {

constexpr std::string_view kScheme = "file://";
constexpr std::string_view kPackagedFolder = "/zrg_sdk/";
constexpr std::string_view kReadingLine =
    "ZRGFileTools.WebRequestFile: reading a file packaged with the application through a blocking request "
    "until it "
    "reports done: ";

bool KeepsItsMeaning(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

std::string PercentEncoded(std::string_view path) {
    std::string encoded;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (KeepsItsMeaning(byte)) {
            encoded += c;
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            encoded += escape;
        }
    }
    return encoded;
}

std::string PackagedFolder() {
    return platform::DataFolders::ApplicationDataFolder().string() + std::string(kPackagedFolder);
}

}  // namespace

std::string ZRGFileTools::GetFileURL(std::string_view fileName) {
    return std::string(kScheme) + PercentEncoded(PackagedFolder() + std::string(fileName));
}

std::string ZRGFileTools::WebRequestFile(std::string_view fileName) {
    const std::string url = GetFileURL(fileName);
    ZRGDebugger::LogError(std::string(kReadingLine) + url);
    if (!ZRGFolderBounds::Holds(PackagedFolder(), PackagedFolder() + std::string(fileName))) {
        ZRGDebugger::LogError("not read: \"" + std::string(fileName) + "\" leads out of the packaged folder");
        return "";
    }
    const platform::WebRequest request(url, kMaxFileBytes);
    if (!request.WaitUntilDone(kWaitLimit)) {
        ZRGDebugger::LogError("no answer within " + std::to_string(kWaitLimit.count()) + " s from " + url);
    }
    return request.Body();
}

}  // namespace zrg
