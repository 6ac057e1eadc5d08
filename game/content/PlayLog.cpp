/*
 * Turns game state into log lines by polling: each Update compares the current state with the
 * values saved from the last one, logs the differences, then saves the new values. Saving has to
 * follow the comparisons, or no change would be seen.
 */
#include "game/content/PlayLog.h"

#include <cstdio>

#include "game/screens/GameOverUI.h"
#include "game/screens/ScreenSet.h"
#include "game/screens/UI.h"
#include "game/world/Box.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/Map.h"
#include "game/world/Monster.h"
#include "game/world/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"

namespace game {
namespace {

using platform::Vector3;

// levelIndex counts from 0, so index 0 is logged as level 1. Needs userData, which Update checks
// before it calls this.
std::string Level() { return std::to_string(GameSet::instance().userData->levelIndex + 1); }

}  // namespace

void PlayLog::Say(const std::string& line, std::string_view context) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s: ", platform::Time::time());
    platform::Log::Info(time + line, context);
}

GameOverUI* PlayLog::ShownGameOver(const GameManager& gm) {
    const ScreenSet& screens = ScreenSet::Of(gm);
    // Looks at the whole hierarchy, so a screen under a hidden parent does not count as shown.
    const bool shown = screens.gameOverUI && screens.gameOverUI->gameObject().activeInHierarchy();
    return shown ? screens.gameOverUI->GetComponent<GameOverUI>() : nullptr;
}

void PlayLog::VisitRefs(platform::RefVisitor& v) { v(lastBox_); }

void PlayLog::Update() {
    const GameSet& set = GameSet::instance();
    if (!set.gameManager || !set.userData) return;
    const GameManager& gm = *set.gameManager;
    const Map* map = gm.nowMap.get();
    if (set.isGameRunning && !wasRunning_ && map) {
        Say("level " + Level() + " started on " + map->gameObject().name());
        // Takes the new map's values as the baseline, so leftovers from the previous level are not
        // compared with them.
        lastPart_ = map->partIndex;
        lastPlayerMonsters_ = map->allPlayerMonster.size();
    }
    wasRunning_ = set.isGameRunning;

    const Player& player = *gm.player;
    const Box* box = player.usingBox.get();
    // A capture is the frame in which the flag turns on while a box is in use.
    if (player.ignoreNextRelease && !lastIgnore_ && box)
        Say("captured " + box->monsterID + " into slot " + std::to_string(box->index));
    // lastThrowing_ belongs to the last box, so it is compared only while the same box stays in
    // use. Switching from a thrown box to a resting one is therefore not logged as a return.
    if (box && box == lastBox_.get()) {
        if (box->isThrowing && !lastThrowing_) Say("threw " + box->monsterID);
        if (!box->isThrowing && lastThrowing_) Say("the box of " + box->monsterID + " came back");
    }
    lastBox_ = player.usingBox;
    lastIgnore_ = player.ignoreNextRelease;
    lastThrowing_ = box && box->isThrowing;

    if (map) {
        // Moving from partIndex 0 to 1 logs "part 1 cleared".
        if (map->partIndex > lastPart_) Say("part " + std::to_string(lastPart_ + 1) + " cleared");
        lastPart_ = map->partIndex;
        // A released monster is expected at the back of the list. The size has just grown, so
        // back() has an element.
        if (map->allPlayerMonster.size() > lastPlayerMonsters_)
            if (const Monster* m = map->allPlayerMonster.back().get()) {
                const Vector3 at = m->transform().position();
                Say(m->monsterID + " released at x " + std::to_string(at.x) + ", z " + std::to_string(at.z));
            }
        lastPlayerMonsters_ = map->allPlayerMonster.size();
    }

    const GameOverUI* over = ShownGameOver(gm);
    // Counts on the first frame the screen shows; later frames with it still open add nothing.
    if (over && !wasOver_) {
        const bool won = over->winNode->gameObject().activeSelf();
        ++(won ? won_ : lost_);
        Say((won ? "won level " : "lost level ") + Level());
    }
    wasOver_ = over != nullptr;
}

}  // namespace game
