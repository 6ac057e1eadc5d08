/*
 * Opens the SDL device lazily from the first non-empty mix and then queues samples on it. Open
 * runs before each queueing and returns at once when the rate is unchanged; a new rate closes the
 * device and opens another. The destructor closes the device before it quits the subsystem.
 */
#include "platform/app/SdlAudioBackend.h"

#include <string>

#include "platform/log/Log.h"

namespace platform {

SdlAudioBackend::SdlAudioBackend() = default;

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Uint32 SdlAudioBackend::queuedBytes() const { return device_ ? SDL_GetQueuedAudioSize(device_) : 0; }

bool SdlAudioBackend::Open(int sampleRate) {
    if (device_ && sampleRate == sampleRate_) return true;
    // One failure is final: later mixes return here, so neither the attempt nor the warning
    // repeats every frame.
    if (failed_) return false;
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started_) {
        SDL_AudioSpec wanted{};
        wanted.freq = sampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = 1024;
        SDL_AudioSpec obtained{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    }
    if (!device_) {
        failed_ = true;
        Log::Warning(std::string("no audio device, the game plays silent: ") + SDL_GetError(), "Audio");
        return false;
    }
    // The rate is 0 only until the first success, so reopening at another rate logs nothing.
    if (sampleRate_ == 0)
        Log::Info("sound on the audio driver " + std::string(SDL_GetCurrentAudioDriver()) + " at " +
                      std::to_string(sampleRate) + " Hz",
                  "Audio");
    sampleRate_ = sampleRate;
    // SDL opens devices paused; without this call the queue would never drain.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::OnMix(std::span<const float> samples, int sampleRate) {
    if (samples.empty() || !Open(sampleRate)) return;
    // At 48000 Hz this is 0.25 * 48000 * 4 = 48000 bytes.
    const auto limit =
        static_cast<Uint32>(kMaxQueuedSeconds * static_cast<float>(sampleRate) * sizeof(float));
    if (SDL_GetQueuedAudioSize(device_) > limit) SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace platform
