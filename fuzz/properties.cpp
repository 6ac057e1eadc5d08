// The SDK's properties file.
#include <cstddef>
#include <cstdint>

#include "platform/log/Log.h"
#include "publisher_sdk/local_config/ZRGProperties.h"
#include "tests/platform/storage/TemporaryFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A folder of this process alone: the reader only takes paths.
    static const platform::testing_support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "config.properties";
    folder.WriteBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
    (void)zrg::ZRGProperties::Load(file);
    return 0;
}
