/*
 * Drives an AudioSource through engine frames and checks both its own state and what reaches the
 * backend. AudioScene puts a RecordingAudioBackend into the AudioSystem and adds a listener and a
 * source; the tests then set fields, start or stop sounds, step frames and read back the recorded
 * entries or the mixed samples. Expected times rest on a frame of 1/60 s, so 15 frames are 0.25 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"
#include "platform/log/CaptureSink.h"

namespace platform {
namespace {

using Kind = RecordingAudioBackend::Kind;

// Holds one level throughout, so a mixed sample can be predicted by multiplying volumes, wherever
// playback stands. 0.5 s at 8000 Hz gives 4000 samples.
std::shared_ptr<AudioClip> Constant(const char* name, float seconds, float level = 0.5f, int rate = 8000) {
    return std::make_shared<AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * rate), level), rate);
}

struct AudioScene {
    // Constructed before the constructor body runs, which needs a current engine.
    SceneTestContext ctx;
    RecordingAudioBackend* backend;
    AudioSource* source;

    AudioScene() {
        auto recorder = std::make_unique<RecordingAudioBackend>();
        // The pointer is taken before the move; from SetBackend on, the AudioSystem owns the
        // recorder.
        backend = recorder.get();
        Engine::Current().System<AudioSystem>().SetBackend(std::move(recorder));
        GameObject::Create("ears").AddComponent<AudioListener>();
        source = &GameObject::Create("music").AddComponent<AudioSource>();
    }
};

TEST(AudioSource, BackendSeesEveryPlayOneShotAndStop) {
    AudioScene s;
    s.source->volume = 0.8f;
    s.source->PlayOneShot(Constant("click", 0.1f), 0.5f);
    s.source->clip = Constant("theme", 2.f);
    s.source->Play();
    s.ctx.Step(3);
    s.source->Stop();

    const auto& e = s.backend->entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, Kind::OneShot);
    EXPECT_EQ(e[0].clip, "click");
    // Source volume 0.8 times one-shot volume 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(e[0].volume, 0.4f);
    EXPECT_EQ(e[1].kind, Kind::Play);
    EXPECT_EQ(e[1].clip, "theme");
    EXPECT_FLOAT_EQ(e[1].volume, 0.8f);
    EXPECT_EQ(e[2].kind, Kind::Stop);
    EXPECT_EQ(e[2].source, "music");
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, TimeAdvancesWithTheFrames) {
    AudioScene s;
    s.source->clip = Constant("blip", 0.5f);
    s.source->Play();
    EXPECT_TRUE(s.source->isPlaying());
    s.ctx.Step(15);
    EXPECT_NEAR(s.source->time(), 0.25f, 1e-3f);
    s.ctx.Step(15);
    EXPECT_FALSE(s.source->isPlaying()) << "a clip that does not loop ends";

    s.source->loop = true;
    s.source->Play();
    s.ctx.Step(45);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_NEAR(s.source->time(), 0.25f, 1e-3f) << "0.75 s into a 0.5 s loop";
}

TEST(AudioSource, MixFollowsVolumesAndTheListener) {
    AudioScene s;
    const int rate = Engine::Current().System<AudioSystem>().sampleRate();
    s.source->clip = Constant("hum", 10.f, 0.5f);
    s.source->volume = 0.5f;
    s.source->Play();
    s.ctx.Step(60);
    const auto& mixed = s.backend->mixed();
    EXPECT_NEAR(static_cast<double>(mixed.size()), rate, 1.0) << "one second of samples";
    // Clip level 0.5 times source volume 0.5.
    EXPECT_FLOAT_EQ(mixed.back(), 0.25f);

    s.source->volume = 0.f;  // the focus-lost music: volume 0 while it keeps playing
    s.ctx.Step();
    EXPECT_FLOAT_EQ(s.backend->mixed().back(), 0.f);
    EXPECT_TRUE(s.source->isPlaying());

    s.source->volume = 1.f;
    s.source->PlayOneShot(Constant("hit", 1.f, 0.25f));
    s.ctx.Step();
    // The hum gives 0.5 * 1 and the one-shot 0.25 * 1, together 0.75.
    EXPECT_FLOAT_EQ(s.backend->mixed().back(), 0.75f) << "one-shots add to the main clip";

    Engine::Current().scenes().FindObjectOfType<AudioListener>()->gameObject().SetActive(false);
    s.ctx.Step();
    EXPECT_FLOAT_EQ(s.backend->mixed().back(), 0.f) << "nobody listening";
    // Silence does not hold up playback: 60 + 1 + 1 + 1 frames have passed since Play, about 1.05
    // s.
    EXPECT_NEAR(s.source->time(), 63.f / 60.f, 1e-3f);
}

TEST(AudioSource, OnlyARunningSourcePlays) {
    AudioScene s;
    CaptureSink log;
    s.source->clip = Constant("theme", 2.f);
    s.source->Play();
    s.source->gameObject().SetActive(false);
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_EQ(s.backend->entries().back().kind, Kind::Stop) << "switching a playing source off stops it";

    const std::size_t before = s.backend->entries().size();
    // On an inactive object both calls leave the backend's entries unchanged and log one warning
    // each, hence the count of 2.
    s.source->Play();
    s.source->PlayOneShot(Constant("click", 0.1f));
    EXPECT_EQ(s.backend->entries().size(), before);
    EXPECT_EQ(log.Count(LogLevel::Warning, "not running"), 2);

    s.source->gameObject().SetActive(true);
    // The object is active again, so the refusal now comes from the missing clip alone.
    s.source->clip = nullptr;
    s.source->Play();
    EXPECT_EQ(log.Count(LogLevel::Warning, "without a clip"), 1);
}

TEST(AudioSource, CopiesKeepSettingsButPlayNothing) {
    AudioScene s;
    s.source->clip = Constant("loop", 1.f);
    s.source->loop = true;
    s.source->volume = 0.3f;
    s.source->Play();
    // The original is playing when it is copied, yet the copy starts silent; it shares the same
    // clip object.
    AudioSource& copy = *Instantiate(s.source->gameObject()).GetComponent<AudioSource>();
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_TRUE(copy.loop);
    EXPECT_FLOAT_EQ(copy.volume, 0.3f);
    EXPECT_EQ(copy.clip, s.source->clip);
}

}  // namespace
}  // namespace platform
