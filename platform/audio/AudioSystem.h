#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"

namespace platform {

class AudioListener;
class AudioSource;

/// Mixes the running sources once a frame, after LateUpdate, into the frame's share of
/// samples, and hands the mix to the backend. Without a backend, playback time still advances.
class AudioSystem final : public EngineSystem {
public:
    static constexpr int kDefaultSampleRate = 44100;

    explicit AudioSystem(Engine&) {}

    void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
    AudioBackend* backend() const { return backend_.get(); }
    /// [Units: Hz] [Limit: > 0]
    int sampleRate() const { return sampleRate_; }
    void SetSampleRate(int sampleRate);

    void Add(AudioSource& source) { sources_.push_back(&source); }
    void Remove(AudioSource& source) { std::erase(sources_, &source); }
    void Add(AudioListener& listener);
    void Remove(AudioListener& listener) { std::erase(listeners_, &listener); }

    // See EngineSystem::OnRender
    void OnRender() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    int sampleRate_ = kDefaultSampleRate;
    double owedFrames_ = 0.0;  // fraction of a sample frame carried to the next frame
    std::vector<float> mix_;
};

}  // namespace platform
