// The game-data file as the game's start reads it, templates built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/content/MatterLoader.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Templates need an engine; one serves every input, as the templates go with each Matter.
    static platform::Engine engine;
    (void)game::MatterLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                    "gamedata.json");
    return 0;
}
