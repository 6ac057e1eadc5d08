#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace platform {

/// Plays clips on its object: one main clip (Play, Stop, loop) and any number of one-shots on
/// top. Playback time advances with the game's frames; the source's volume applies to all it
/// plays, also when changed during playback. Only a running source plays.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    /// A copy has the settings but plays nothing.
    AudioSource(const AudioSource& other)
        : Behaviour(other), clip(other.clip), volume(other.volume), loop(other.loop) {}

    std::shared_ptr<const AudioClip> clip;
    /// [Limit: 0 to 1; clamped when mixed]
    float volume = 1.f;
    /// The main clip starts again at its end.
    bool loop = false;

    /// Plays `clip` from its start (again, if it is playing). Warns and does nothing when the
    /// source is not running or has no clip.
    void Play();
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Plays a clip once on top of whatever plays, at volume * volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.f);
    /// The main clip is playing (one-shots do not count).
    bool isPlaying() const;
    /// Seconds into the main clip. [Units: s]
    float time() const;

    /// Advances every voice by `frames` samples at `sampleRate`, adding them times `gain` to
    /// `out` when it is not empty; the audio system calls it.
    void Advance(int frames, int sampleRate, float gain, std::span<float> out);

    // See Behaviour::OnEnable
    void OnEnable() override;
    // See Behaviour::OnDisable
    void OnDisable() override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double time = 0.0;
        float scale = 1.f;
        bool main = false;
        bool ended = false;
    };

    const Voice* MainVoice() const;
    bool CanPlay(const char* what) const;
    void StopVoices(bool tellBackend);

    static constexpr std::size_t kVoicesReserved = 32;
    std::vector<Voice> voices_;
};

}  // namespace platform
