#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

/// Reads RIFF WAVE files (8-bit, 16-bit, 24-bit PCM or 32-bit float; mono or stereo, which
/// is mixed down to mono) into clips. A file that cannot be read gives an error naming the
/// file and the field at fault, and no clip.
class WavReader {
public:
    struct Result {
        std::shared_ptr<AudioClip> clip;
        std::string error;
        bool ok() const { return clip != nullptr; }
    };

    /// The clip is named after the file (without folders and extension).
    static Result Read(const std::string& path);
    /// `source` names the data in error messages.
    static Result Parse(std::span<const std::uint8_t> bytes, const std::string& name,
                        const std::string& source);
};

}  // namespace platform
