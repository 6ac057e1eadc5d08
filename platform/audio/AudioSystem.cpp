/*
 * Turns each frame's duration into a whole number of samples, lets the registered sources add
 * their voices into one shared buffer, then clamps the sum and hands it to the backend.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace platform {

void AudioSystem::SetSampleRate(int sampleRate) {
    PLATFORM_ASSERT(sampleRate > 0,
                    "AudioSystem: sample rate " + std::to_string(sampleRate) + " must be > 0");
    sampleRate_ = sampleRate;
}

void AudioSystem::Add(AudioListener& listener) {
    if (!listeners_.empty())
        Log::Warning("AudioSystem: more than one audio listener; the first one is heard",
                     listener.gameObject().name());
    listeners_.push_back(&listener);
}

void AudioSystem::OnRender() {
    // Sound runs in real time: a paused game (time scale 0) keeps its music going.
    owedFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * sampleRate_;
    // The fraction cut off here is carried over, so no time is lost: at 44100 Hz a frame of 1/64 s
    // owes 689.0625 samples, giving 689 for fifteen frames and 690 for the sixteenth.
    const int frames = static_cast<int>(owedFrames_);
    owedFrames_ -= frames;
    if (frames <= 0) return;

    const float gain = listeners_.empty() ? 0.f : mathf::Clamp01(listeners_.front()->volume);
    // An empty buffer tells Advance to move time on without mixing.
    mix_.assign(backend_ ? static_cast<std::size_t>(frames) : 0u, 0.f);
    for (AudioSource* source : sources_) source->Advance(frames, sampleRate_, gain, mix_);
    if (!backend_) return;
    for (float& s : mix_) s = std::clamp(s, -1.f, 1.f);
    backend_->OnMix(mix_, sampleRate_);
}

}  // namespace platform
