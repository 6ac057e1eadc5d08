#pragma once

#include <cstdint>
#include <string_view>

namespace zrg {

/// The debug lines the listener proxies share: a fixed text, a code in decimal, one separator,
/// the SDK's message.
class ZRGListenerLog {
public:
    static constexpr std::string_view kSeparator = ", msg is ";

    /// Writes text + code + separator + msg through the gated debug log.
    static void CodeAndMessage(std::string_view text, std::int32_t code, std::string_view msg);
};

}  // namespace zrg
