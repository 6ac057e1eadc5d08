#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

/// A backend for tests: keeps every play and stop in order, and the mixed output.
class RecordingAudioBackend final : public AudioBackend {
public:
    enum class Kind { Play, OneShot, Stop };
    struct Entry {
        Kind kind;
        /// Name of the source's object.
        std::string source;
        /// Empty for a stop.
        std::string clip;
        float volume = 0.f;
    };

    const std::vector<Entry>& entries() const { return entries_; }
    /// Every mixed sample since the start.
    const std::vector<float>& mixed() const { return mixed_; }
    int sampleRate() const { return sampleRate_; }
    void Clear();

    void OnPlay(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot) override;
    void OnStop(const AudioSource& source) override;
    void OnMix(std::span<const float> samples, int sampleRate) override;

private:
    std::vector<Entry> entries_;
    std::vector<float> mixed_;
    int sampleRate_ = 0;
};

}  // namespace platform
