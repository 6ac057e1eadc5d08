// WAV files into clips.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/WavReader.h"

// The bytes are viewed in place and the result is dropped: only parsing is exercised.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)platform::WavReader::Parse(std::span<const std::uint8_t>(data, size), "fuzz", "fuzz.wav");
    return 0;
}
