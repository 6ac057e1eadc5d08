/*
 * Synthesizes the game's sounds from short note lists instead of loading recordings. Make looks a
 * key up in Samples, which has Render turn the matching notes into one run of samples, and wraps
 * the result in a clip. An empty run stands for an unknown key and becomes a null pointer, so
 * callers have to check for it.
 */
#include "game/content/ClipLibrary.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace game {
namespace {

/// One note: a sine sweeping from `from` to `to` Hz, fading out. [Units: Hz, s]
struct Note {
    // Equal from and to values hold a steady pitch.
    float from;
    float to;
    float length;
    float volume = 0.5f;
};

std::vector<float> Render(std::initializer_list<Note> notes) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.length * ClipLibrary::kSampleRate);
        double phase = 0.0;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            const float frequency = note.from + (note.to - note.from) * t;
            // The phase is summed sample by sample so that a sweep stays continuous; multiplying
            // the changing frequency by the elapsed time would bend the pitch past its end value.
            phase += 2.0 * std::numbers::pi * frequency / ClipLibrary::kSampleRate;
            // The volume rises over the first 64 samples (half way at sample 32), which avoids a
            // click at the start of a note.
            const float attack = std::min(1.f, static_cast<float>(i) / 64.f);
            // The fade brings each note close to silence before the next begins, so restarting the
            // phase at zero is not heard as a jump.
            samples.push_back(note.volume * attack * (1.f - t) * static_cast<float>(std::sin(phase)));
        }
    }
    return samples;
}

std::vector<float> Samples(std::string_view key) {
    if (key == "click") return Render({{880, 880, 0.05f}});
    if (key == "close") return Render({{660, 440, 0.08f}});
    if (key == "toast") return Render({{523, 523, 0.08f}, {784, 784, 0.12f}});
    if (key == "coin") return Render({{988, 988, 0.06f}, {1319, 1319, 0.15f}});
    if (key == "born") return Render({{200, 600, 0.25f, 0.6f}});
    if (key == "die") return Render({{400, 80, 0.4f, 0.6f}});
    if (key == "flash") return Render({{1200, 1800, 0.15f}});
    if (key == "capture") return Render({{523, 523, 0.1f}, {659, 659, 0.1f}, {784, 784, 0.2f}});
    if (key == "refuse") return Render({{220, 180, 0.3f, 0.6f}});
    if (key == "hit1") return Render({{300, 120, 0.08f, 0.7f}});
    if (key == "hit2") return Render({{360, 150, 0.08f, 0.7f}});
    if (key == "hit3") return Render({{260, 100, 0.1f, 0.7f}});
    if (key == "win")
        return Render({{523, 523, 0.15f}, {659, 659, 0.15f}, {784, 784, 0.15f}, {1047, 1047, 0.4f}});
    if (key == "lose") return Render({{392, 392, 0.2f}, {330, 330, 0.2f}, {262, 262, 0.5f}});
    if (key == "beam") return Render({{600, 700, 0.5f, 0.3f}});
    if (key == "beamOn") return Render({{900, 1100, 0.5f, 0.3f}});
    if (key == "music")
        return Render({{262, 262, 0.25f, 0.2f},
                       {330, 330, 0.25f, 0.2f},
                       {392, 392, 0.25f, 0.2f},
                       {330, 330, 0.25f, 0.2f},
                       {294, 294, 0.25f, 0.2f},
                       {349, 349, 0.25f, 0.2f},
                       {440, 440, 0.25f, 0.2f},
                       {349, 349, 0.25f, 0.2f}});
    return {};
}

}  // namespace

std::shared_ptr<platform::AudioClip> ClipLibrary::Make(std::string_view key) {
    std::vector<float> samples = Samples(key);
    if (samples.empty()) return nullptr;
    return std::make_shared<platform::AudioClip>(std::string(key), std::move(samples), kSampleRate);
}

}  // namespace game
