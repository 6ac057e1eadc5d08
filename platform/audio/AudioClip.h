#pragma once

#include <string>
#include <vector>

namespace platform {

/// A sound in memory: mono samples in [-1, 1] at a sample rate. Synthesised in code or read
/// from a WAV file (WavReader); shared by the sources that play it.
class AudioClip {
public:
    /// [Limit: sampleRate > 0] Throws std::invalid_argument otherwise.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    /// [Units: Hz]
    int sampleRate() const { return sampleRate_; }
    /// [Units: s]
    double length() const { return static_cast<double>(samples_.size()) / sampleRate_; }
    /// The sample playing `seconds` into the clip; 0 outside it.
    float SampleAt(double seconds) const;

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace platform
