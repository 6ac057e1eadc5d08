/*
 * Looks a clip's samples up by time, taking the stored sample at or before it without
 * interpolating.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/base/Assert.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    PLATFORM_ASSERT(sampleRate > 0,
                    "AudioClip '" + name_ + "': sample rate " + std::to_string(sampleRate) + " must be > 0");
}

float AudioClip::SampleAt(double seconds) const {
    // Flooring before the range test keeps a time just below 0 outside the clip; at 10 Hz, 0.25 s
    // gives 2.5 and so sample 2.
    const double index = std::floor(seconds * sampleRate_);
    if (index < 0.0 || index >= static_cast<double>(samples_.size())) return 0.f;
    return samples_[static_cast<std::size_t>(index)];
}

}  // namespace platform
