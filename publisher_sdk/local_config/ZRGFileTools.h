#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zrg {

/// Files packaged with the application (under its data folder's zrg_sdk folder), read
/// through a web request as a phone reads packaged files.
class ZRGFileTools {
public:
    ZRGFileTools() = delete;

    /// How long WebRequestFile waits for the request to report that it is done. [Units: s]
    static constexpr std::chrono::seconds kWaitLimit{30};
    /// The largest file WebRequestFile reads; the SDK's configuration files are a few kilobytes.
    /// [Units: bytes]
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    /// The file URL of `fileName` in the packaged folder; characters that would change what
    /// the URL means (spaces, '?', '#', '%', ...) are percent-encoded.
    static std::string GetFileURL(std::string_view fileName);
    /// The file's whole content, waiting on the calling thread for the request (at most
    /// kWaitLimit). A failed request answers what it received: empty for a missing file, at
    /// most kMaxFileBytes for a larger one. A name that leads out of the packaged folder (by
    /// "..", or by a link there) is not read: an error line, and the empty text.
    static std::string WebRequestFile(std::string_view fileName);
};

}  // namespace zrg
