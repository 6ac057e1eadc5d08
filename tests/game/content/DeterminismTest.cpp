#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "game/content/AutoPlayer.h"
#include "game/content/PlayLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/CaptureSink.h"
#include "tests/game/content/GameSceneTest.h"

namespace game::testing_support {
namespace {

/// FNV-1a over bytes.
class Hash {
public:
    void Add(const void* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= static_cast<const unsigned char*>(bytes)[i];
            value_ *= 1099511628211ull;
        }
    }
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    /// Every object of the tree from `transform` (under a parent at `parentWorld`) down,
    /// depth-first: its world matrix and its child count.
    void Add(const platform::Transform& transform, const platform::Matrix4x4& parentWorld) {
        const platform::Matrix4x4 world =
            parentWorld *
            platform::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
        Add(&world, sizeof world);
        const int children = transform.childCount();
        Add(&children, sizeof children);
        for (int i = 0; i < children; ++i) Add(transform.GetChild(i), world);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

class Determinism : public ::testing::Test {
protected:
    /// The bot plays `frames` frames from the main page on, on a fresh engine and game scene
    /// with the random generator seeded `seed`: a hash of every object's world transform after
    /// each frame and of the log of game events.
    std::uint64_t Play(std::uint32_t seed, int frames) const {
        platform::CaptureSink log;
        Hash hash;
        {
            // An engine no other encloses: the process's game state is fresh with it.
            platform::SceneTestContext run({}, seed);
            PrepareGameScene(run.engine(), standin, NextGameFolder());
            run.engine().scenes().LoadScene(GameScene::kName);
            EXPECT_TRUE(GameSet::instance().configError.empty()) << GameSet::instance().configError;
            platform::GameObject::Create("PlayLog").AddComponent<PlayLog>();
            platform::GameObject::Create("AutoPlayer").AddComponent<AutoPlayer>();
            for (int frame = 0; frame < frames; ++frame) {
                // The SDK answers on its own thread: each frame finds every answer due delivered.
                standin.AwaitAnswers();
                run.Step();
                for (const auto& root : run.engine().scenes().activeScene().roots())
                    hash.Add(root->transform(), platform::Matrix4x4(1.f));
            }
        }
        // The game's log of play and the bot's own lines; the SDK's come from its own thread.
        std::size_t events = 0;
        for (const auto& entry : log.Entries())
            if (entry.context == "game" || entry.context == "autoplay") {
                hash.Add(entry.context);
                hash.Add(entry.message);
                events += entry.context == "game";
            }
        EXPECT_GT(events, 5u) << "nothing was played";
        return hash.value();
    }

    zrg::testing_support::StandinControl standin;
};

TEST_F(Determinism, TheBotPlaysTheSameGameTwiceForASeedAndAnotherForAnotherSeed) {
    constexpr int kFrames = 1500;
    const std::uint64_t first = Play(3, kFrames);
    EXPECT_EQ(Play(3, kFrames), first);
    EXPECT_NE(Play(4, kFrames), first);
}

}  // namespace
}  // namespace game::testing_support
