/*
 * Keeps a list of voices, one per sound in progress: Play and PlayOneShot append to it, Advance
 * mixes the voices, moves them on and drops the finished ones. At most one voice is marked main,
 * and isPlaying and time look at that one alone. OnEnable puts the source in the audio system's
 * list, through which Advance is called each frame, and OnDisable takes it out. The backend hears
 * of a play or stop at once, while the samples reach it later in the system's mix.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {
AudioSystem& System() { return Engine::Current().System<AudioSystem>(); }
}  // namespace

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource: ") + what + " on a source that is not running",
                 gameObject().name());
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip) {
        Log::Warning("AudioSource: Play without a clip", gameObject().name());
        return;
    }
    // Dropping the old main voice first makes Play a restart and keeps the main voice unique;
    // one-shots play on.
    std::erase_if(voices_, [](const Voice& v) { return v.main; });
    voices_.push_back({clip, 0.0, 1.f, true});
    if (AudioBackend* b = System().backend()) b->OnPlay(*this, *clip, volume, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!oneShot) {
        Log::Warning("AudioSource: PlayOneShot without a clip", gameObject().name());
        return;
    }
    // The backend call comes first because the move below empties oneShot.
    if (AudioBackend* b = System().backend()) b->OnPlay(*this, *oneShot, volume * volumeScale, true);
    // The voice stores the scale alone, since Advance multiplies in the source's volume at mix
    // time.
    voices_.push_back({std::move(oneShot), 0.0, volumeScale, false});
}

void AudioSource::Stop() { StopVoices(true); }

void AudioSource::StopVoices(bool tellBackend) {
    voices_.clear();
    if (tellBackend)
        if (AudioBackend* b = System().backend()) b->OnStop(*this);
}

const AudioSource::Voice* AudioSource::MainVoice() const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.main; });
    return it == voices_.end() ? nullptr : &*it;
}

bool AudioSource::isPlaying() const { return MainVoice() != nullptr; }

float AudioSource::time() const {
    const Voice* v = MainVoice();
    return v ? static_cast<float>(v->time) : 0.f;
}

void AudioSource::Advance(int frames, int sampleRate, float gain, std::span<float> out) {
    const double step = 1.0 / sampleRate;
    for (Voice& v : voices_) {
        const double length = v.clip->length();
        // A looping clip without samples counts as not looping: fmod by a length of 0 would give
        // NaN, and this way the voice ends at once.
        const bool loops = v.main && loop && length > 0.0;
        const float level = mathf::Clamp01(volume) * v.scale * gain;
        if (!out.empty())
            for (int i = 0; i < frames; ++i) {
                double t = v.time + i * step;
                if (loops) t = std::fmod(t, length);
                out[static_cast<std::size_t>(i)] += v.clip->SampleAt(t) * level;
            }
        // Time moves on even when `out` is empty, so voices end on schedule without a backend.
        v.time += frames * step;
        if (loops) v.time = std::fmod(v.time, length);
        // Less than half an output sample left is the end: sums of sample steps round.
        v.ended = !loops && v.time >= length - 0.5 * step;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void AudioSource::OnEnable() {
    // Room for the one-shots that overlap in a busy scene, so that playing them does not grow
    // the list in the middle of a fight.
    voices_.reserve(kVoicesReserved);
    System().Add(*this);
}

void AudioSource::OnDisable() {
    System().Remove(*this);
    // Unlike Stop, which reports every call, this tells the backend only if voices were left.
    if (!voices_.empty()) StopVoices(true);
}

}  // namespace platform
