// The preference file as the store reads it when it is made; a damaged one is moved aside.
#include <cstddef>
#include <cstdint>

#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/platform/storage/TemporaryFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A folder of this process alone: the reader only takes paths.
    static const platform::testing_support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.json";
    folder.WriteBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
    {
        const platform::PreferenceStore store(file);
        (void)store.GetInt("ZRGLoginCnt");
        (void)store.GetText("language");
    }
    // A damaged file was moved aside: the copies must not pile up.
    for (const std::string& name : folder.Entries()) std::filesystem::remove(folder.Path() / name);
    return 0;
}
