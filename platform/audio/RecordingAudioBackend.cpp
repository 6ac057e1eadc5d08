/*
 * Appends each backend call to a log that can be compared afterwards, with plays and stops in one
 * list and samples in another.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace platform {

// The last sample rate stays as it was.
void RecordingAudioBackend::Clear() {
    entries_.clear();
    mixed_.clear();
}

void RecordingAudioBackend::OnPlay(const AudioSource& source, const AudioClip& clip, float volume,
                                   bool oneShot) {
    // The names are stored as strings, so an entry stays valid after its source and clip are gone.
    entries_.push_back(
        {oneShot ? Kind::OneShot : Kind::Play, source.gameObject().name(), clip.name(), volume});
}

void RecordingAudioBackend::OnStop(const AudioSource& source) {
    entries_.push_back({Kind::Stop, source.gameObject().name(), {}, 0.f});
}

void RecordingAudioBackend::OnMix(std::span<const float> samples, int sampleRate) {
    mixed_.insert(mixed_.end(), samples.begin(), samples.end());
    sampleRate_ = sampleRate;
}

}  // namespace platform
