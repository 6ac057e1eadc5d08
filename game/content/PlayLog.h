#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class Box;
class GameManager;
class GameOverUI;

/// Logs the events of play as they happen, whoever plays (a finger, the mouse, the bot): a
/// level started, a capture, a throw and the box's return, a monster released, a part cleared,
/// a level won or lost; and counts the levels won and lost, for the run's summary.
class PlayLog final : public platform::Behaviour {
public:
    /// Writes one line of play under `context`, after the game time.
    static void Say(const std::string& line, std::string_view context = "game");
    /// The game-over screen while it shows, else nullptr.
    static GameOverUI* ShownGameOver(const GameManager& gm);

    int levelsWon() const { return won_; }
    int levelsLost() const { return lost_; }

    // See Behaviour: compares what the game shows with what the last frame saw.
    void Update() override;
    void VisitRefs(platform::RefVisitor& v) override;

private:
    int won_ = 0;
    int lost_ = 0;

    bool wasRunning_ = false;
    bool wasOver_ = false;
    int lastPart_ = 0;
    platform::Ref<Box> lastBox_;
    /// The game was set to ignore the next release: a capture just happened.
    bool lastIgnore_ = false;
    bool lastThrowing_ = false;
    std::size_t lastPlayerMonsters_ = 0;
};

}  // namespace game
