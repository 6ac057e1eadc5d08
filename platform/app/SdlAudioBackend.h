#pragma once

#include <SDL.h>

#include "platform/audio/AudioBackend.h"

namespace platform {

/// Plays the engine's mix on the default SDL audio device: each frame's mono samples are
/// queued behind the last. Machines without an audio device (headless ones) get silence and
/// one warning.
class SdlAudioBackend final : public AudioBackend {
public:
    /// Most sound that may wait in the queue; beyond it the queue is dropped, so a stalled
    /// frame does not leave the sound lagging behind the picture. [Units: s]
    static constexpr float kMaxQueuedSeconds = 0.25f;

    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    /// A device is open (after the first mix).
    bool playing() const { return device_ != 0; }
    /// Bytes waiting for the device.
    Uint32 queuedBytes() const;

    // See AudioBackend: plays and stops are heard through the mix.
    void OnPlay(const AudioSource&, const AudioClip&, float, bool) override {}
    void OnStop(const AudioSource&) override {}
    void OnMix(std::span<const float> samples, int sampleRate) override;

private:
    /// Opens the device for the rate; false (warned once) when there is none.
    bool Open(int sampleRate);

    bool started_ = false;  // the audio subsystem
    bool failed_ = false;   // no device: stay silent
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
};

}  // namespace platform
