#include "publisher_sdk/local_config/ZRGProperties.h"

#include <algorithm>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/storage/FileAccess.h"

namespace zrg {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kLogContext = "local_config";

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return "";
    const auto last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

platform::Result<ZRGProperties::Table> ZRGProperties::Load(const std::filesystem::path& file) {
    const platform::Result<std::string> read = platform::FileAccess::ReadText(file);
    if (!read) return read.error();
    Table table;
    const std::string_view text = *read;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start <= text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (Trimmed(line).empty()) continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            table[Trimmed(line)] = "";
        } else if (line.find('=', equals + 1) == std::string_view::npos) {
            table[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
        } else {
            platform::Log::Warning("properties file " + file.string() + " line " +
                                       std::to_string(lineNumber + 1) + ": more than one '=', line ignored",
                                   kLogContext);
        }
    }
    return table;
}

}  // namespace zrg
