// Property lists of one format (FUZZ_PLIST_BINARY: the binary one, else XML): inputs of the
// other format are left to the other target, so each spends its time on its own parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/formats/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("bplist00") != static_cast<bool>(FUZZ_PLIST_BINARY)) return 0;
    (void)platform::PlistReader::Parse(bytes, "fuzz.plist");
    return 0;
}
