// The saved record as a start reads it: the store's file, then the player record in it; a
// record that cannot be read is kept aside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/world/UserData.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveDataStore.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace {
constexpr const char* kKey = "record";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A folder of this process alone: the reader only takes paths.
    static const platform::testing_support::TemporaryFolder folder;
    const platform::SaveDataStore store(folder.Path());
    const std::filesystem::path file = store.FileFor(kKey);
    folder.WriteBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const platform::Result<nlohmann::json> stored = store.Load(kKey, game::UserData::kTypeName);
    if (!stored || !game::UserData::FromJson(*stored, file.string())) {
        if (!store.KeepAside(kKey)) std::abort();  // the folder is ours: the move cannot fail
    }
    for (const std::string& name : folder.Entries()) std::filesystem::remove(folder.Path() / name);
    return 0;
}
