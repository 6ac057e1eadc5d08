#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/base/Result.h"

namespace platform {

/// Reads RIFF WAVE files (8-bit, 16-bit, 24-bit PCM or 32-bit float; mono or stereo, which
/// is mixed down to mono) into clips. A file that cannot be read gives no clip and an error
/// naming the file and the field at fault ("fmt.channels"): Malformed for a broken layout,
/// WrongType for an encoding or channel count that is not read, OutOfRange for the rate.
class WavReader {
public:
    /// The clip is named after the file (without folders and extension).
    static Result<std::shared_ptr<AudioClip>> Read(const std::string& path);
    /// `source` names the data in error messages.
    static Result<std::shared_ptr<AudioClip>> Parse(std::span<const std::uint8_t> bytes,
                                                    const std::string& name, const std::string& source);
};

}  // namespace platform
