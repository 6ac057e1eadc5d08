#pragma once

#include <span>

namespace platform {

class AudioClip;
class AudioSource;

/// Where the sound goes: told of every play and stop as it happens, and handed each frame's
/// mixed output. The desktop program's output device and the tests' recorder implement it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// A source starts `clip` at `volume` (the source's volume, times the scale of a one-shot).
    virtual void OnPlay(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot) = 0;
    /// A source stops everything it plays.
    virtual void OnStop(const AudioSource& source) = 0;
    /// The frame's mix: mono samples in [-1, 1] at `sampleRate`, covering the frame's time.
    virtual void OnMix(std::span<const float> samples, int sampleRate) = 0;
};

}  // namespace platform
