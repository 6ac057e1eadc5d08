/*
 * Feeds mixed samples to the SDL audio backend and checks how much stays queued on the device.
 * Each test chooses SDL's driver through the environment before it makes the backend. A working
 * silent device, an overfull queue and an absent device are covered.
 */
#include "platform/app/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/log/CaptureSink.h"

namespace platform {
namespace {

/// Picks SDL's audio driver for one test and puts the previous choice back.
class AudioDriverChoice {
public:
    explicit AudioDriverChoice(const char* driver) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned. An
        // empty string later means the variable is to be unset.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverChoice() {
        previous_.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    }

private:
    std::string previous_;
};

TEST(SdlAudioBackendTest, QueuesEachFramesMixOnTheDevice) {
    const AudioDriverChoice driver("dummy");  // SDL's silent device, there on every machine
    SdlAudioBackend backend;
    const std::vector<float> frame(735, 0.25f);  // 1/60 s at 44.1 kHz
    backend.OnMix(frame, 44100);
    ASSERT_TRUE(backend.playing());
    EXPECT_GT(backend.queuedBytes(), 0u);
    // The device may already have taken some samples, so the test can give just an upper bound:
    // 735 * 4 = 2940 bytes.
    EXPECT_LE(backend.queuedBytes(), frame.size() * sizeof(float));
}

TEST(SdlAudioBackendTest, QueueBeyondTheLimitIsDroppedNotLeftLagging) {
    const AudioDriverChoice driver("dummy");
    SdlAudioBackend backend;
    const std::vector<float> second(44100, 0.1f);
    backend.OnMix(second, 44100);
    backend.OnMix(second, 44100);  // the first second is still queued: dropped
    ASSERT_TRUE(backend.playing());
    // One second is 44100 * 4 = 176400 bytes; keeping both would hold up to twice that.
    EXPECT_LE(backend.queuedBytes(), second.size() * sizeof(float));
}

TEST(SdlAudioBackendTest, NoDeviceMeansSilenceAndOneWarning) {
    const AudioDriverChoice driver("no-such-driver");
    const CaptureSink log;
    SdlAudioBackend backend;
    const std::vector<float> frame(735, 0.25f);
    backend.OnMix(frame, 44100);
    // A second frame shows that the missing device is reported once and not per mix.
    backend.OnMix(frame, 44100);
    EXPECT_FALSE(backend.playing());
    EXPECT_EQ(backend.queuedBytes(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no audio device"), 1);
}

}  // namespace
}  // namespace platform
