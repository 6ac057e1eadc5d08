/*
 * Plays the game by feeding pointer presses, moves and releases, one small step per frame. Update
 * picks the situation (game over, main page or running game) and, in play, hands over to
 * capturing, throwing or taking a box according to what the hand holds. Aiming is a feedback loop:
 * the wanted view angles are worked out anew each frame, compared with the view's present ones and
 * turned into a finger move. Drags and taps share one finger position, so a drag has to be lifted
 * before a tap begins.
 */
#include "game/content/AutoPlayer.h"

#include "game/content/PlayLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "game/screens/BoxItemUI.h"
#include "game/screens/GameOverUI.h"
#include "game/screens/MonsterBarUI.h"
#include "game/screens/ScreenSet.h"
#include "game/screens/UI.h"
#include "game/world/Box.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/Map.h"
#include "game/world/Matter.h"
#include "game/world/Monster.h"
#include "game/world/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"  // Button.h needs it complete for its handle visitor
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

using platform::Vector2;
using platform::Vector3;

// ThrowElevation computes the flight with this value, so boxes land off the aimed distance if the
// simulated gravity differs.
constexpr float kGravity = 9.81f;
/// The box has mass 1, so the throw's impulse is its speed. [Units: m/s]
constexpr float kThrowSpeed = Box::kThrowImpulse;
/// Where a gesture on the play area starts by default, clear of the box bar, and how far from
/// there it may start. [Units: fractions of the screen's size]
constexpr Vector2 kPlayPoint{0.5f, 0.6f};
// With the play point above, a drag starts between 0.13 and 0.87 of the width and between 0.42 and
// 0.78 of the height.
constexpr Vector2 kPlaySpread{0.37f, 0.18f};
/// The finger stays this far inside the screen's edges. [Units: pixels]
constexpr float kEdge = 20.f;

bool Shown(const platform::Ref<UI>& screen) { return screen && screen->gameObject().activeInHierarchy(); }

// A monster without a data row counts as not capturable.
bool Capturable(const Monster& m) {
    const MonsterConfig* row = GameSet::instance().matter->GetMonsterData(m.monsterID);
    return row && row->kind == MonsterKind::Pocket;
}

/// The living enemy nearest the player, among the capturable ones only when asked.
Monster* NearestEnemy(const Map& map, const Vector3& from, bool capturableOnly) {
    Monster* nearest = nullptr;
    float best = 0.f;
    // References that are gone and monsters already dead are skipped; of two at the same distance
    // the earlier in the list is kept.
    for (const platform::Ref<Monster>& ref : map.allEnemyMonster) {
        Monster* m = ref.get();
        if (!m || m->isDie || (capturableOnly && !Capturable(*m))) continue;
        const float d = glm::distance(m->transform().position(), from);
        if (!nearest || d < best) nearest = m, best = d;
    }
    return nearest;
}

// Both the monster id and the slot index must match, so the same kind of monster from another slot
// does not count as this one.
bool OnField(const Map& map, const BoxItemUI& item) {
    return std::ranges::any_of(map.allPlayerMonster, [&item](const platform::Ref<Monster>& ref) {
        const Monster* m = ref.get();
        return m && m->monsterID == item.slotMonsterId && m->index == item.slotIndex;
    });
}

// Depth-first search that includes the root. An object with the right name but no Button does not
// end it: its children are searched next.
const platform::Button* FindButton(const platform::Transform& root, std::string_view name) {
    if (root.gameObject().name() == name)
        if (const auto* button = root.gameObject().GetComponent<platform::Button>()) return button;
    for (int i = 0; i < root.childCount(); ++i)
        if (const platform::Button* found = FindButton(root.GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

void AutoPlayer::VisitRefs(platform::RefVisitor& v) {
    v(settling_);
    v(aimedAt_);
}

void AutoPlayer::Update() {
    const GameSet& set = GameSet::instance();
    GameManager* gm = set.gameManager.get();
    if (!gm || !set.userData) return;
    // This comes before the pause check because Tap also starts a pause: checked the other way
    // round, the press would be held for the whole pause instead of one frame.
    if (tapping_) {
        platform::Input::Current().Release(finger_);
        tapping_ = false;
        return;
    }
    if (pause_ > 0.f) {
        pause_ -= platform::Time::deltaTime();
        return;
    }
    if (GameOverUI* over = PlayLog::ShownGameOver(*gm)) {
        // Play may have ended in the middle of a drag; that finger has to come up before a button
        // can be tapped.
        LiftFinger();
        const platform::Transform& panel =
            over->winNode->gameObject().activeSelf() ? *over->winNode : *over->loseNode;
        if (const platform::Button* back = FindButton(panel, "Back")) TapWhenSettled(*over, *back);
    } else if (!set.isGameRunning) {
        LiftFinger();
        const ScreenSet& screens = ScreenSet::Of(*gm);
        if (Shown(screens.mainPageUI) && !Shown(screens.settingUI))
            if (const platform::Button* start = FindButton(screens.mainPageUI->transform(), "Start"))
                TapWhenSettled(*screens.mainPageUI, *start);
    } else {
        // Forgetting the screen makes TapWhenSettled start its wait again even when the same
        // screen is the next one shown.
        settling_ = {};
        Play(*gm->player);
    }
}

void AutoPlayer::Play(Player& player) {
    // A capture swaps the box under the finger and makes the game ignore the next release.
    if (player.ignoreNextRelease) {
        LiftFinger();
        return;
    }
    const Box* box = player.usingBox.get();
    if (!box) {
        // The lift and the tap that takes a box fall in different frames, so a tap never presses
        // while a drag still holds the finger down.
        if (fingerDown_)
            LiftFinger();
        else
            TakeNextBox();
        return;
    }
    if (box->isThrowing) return;
    // An empty id means an empty box, which limits the search to enemies that can be captured; a
    // filled box may be thrown at any living one.
    const bool empty = box->monsterID.empty();
    Monster* target =
        NearestEnemy(*GameSet::instance().gameManager->nowMap, player.transform().position(), empty);
    if (!target) {
        // A filled box stays pressed: letting go would throw it at nothing.
        if (empty) LiftFinger();
        return;
    }
    if (empty)
        Capture(player, *target);
    else
        Throw(player, *target);
}

void AutoPlayer::Capture(Player& player, Monster& target) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    // The beam is cast from the camera through the aim marker at the screen's centre.
    const Angles wanted = AnglesOf(player, AimPoint(target) - camera->transform().position());
    // The finger stays down after the aim is reached, and later frames keep following the target.
    // aimedAt_ only limits the log to one line per target.
    if (DragTowards(player, wanted) && aimedAt_.get() != &target) {
        aimedAt_ = &target;
        Say("aimed at " + target.monsterID);
    }
}

void AutoPlayer::Throw(Player& player, Monster& target) {
    const Vector3 from = player.usingBox->transform().position();
    const Vector3 to = target.transform().position();
    Vector3 flat = to - from;
    flat.y = 0.f;
    const float distance = glm::length(flat);
    // With the target straight above or below there is no horizontal direction, and the division
    // by distance further down would fail.
    if (distance < platform::mathf::kEpsilon) return;
    // An enemy 10 m away gives a landing point 6 m ahead; one 3 m away would give -1, so the
    // minimum of 1 m applies.
    const float land = std::max(distance - kLandShort, 1.f);
    const float elevation = ThrowElevation(from.y - to.y, land) * platform::mathf::kDeg2Rad;
    const Vector3 direction = flat / distance * std::cos(elevation) + Vector3(0.f, std::sin(elevation), 0.f);
    if (!DragTowards(player, AnglesOf(player, direction))) return;
    Say("aimed " + std::to_string(land) + " m ahead, before " + target.monsterID);
    // Releasing the finger is what throws the box, so it happens only after DragTowards reports
    // the view on target.
    LiftFinger();
    // Cleared so that the next capture logs its aim even if it is at the same monster as before.
    aimedAt_ = nullptr;
    pause_ = kGesturePause;
}

void AutoPlayer::TakeNextBox() {
    const GameSet& set = GameSet::instance();
    const GameManager& gm = *set.gameManager;
    const Map& map = *gm.nowMap;
    const bool capturable = NearestEnemy(map, gm.player->transform().position(), true) != nullptr;
    const BoxItemUI* pick = nullptr;
    const platform::Transform& bar = *ScreenSet::Of(gm).monsterBarUI->barNode;
    // The first unlocked empty box ends the search when something can be captured, even if a
    // filled one was noted earlier. Otherwise the first filled box whose monster is not on the
    // field is kept.
    for (int i = 0; i < bar.childCount(); ++i) {
        const auto* item = bar.GetChild(i).gameObject().GetComponent<BoxItemUI>();
        if (!item || set.matter->CheckIsLock(item->slotIndex)) continue;
        // An empty box while there is something to capture, else a monster still in its box.
        const bool empty = item->slotMonsterId.empty();
        if (empty && capturable) {
            pick = item;
            break;
        }
        if (!empty && !pick && !OnField(map, *item)) pick = item;
    }
    if (!pick) return;
    Say("took the box of slot " + std::to_string(pick->slotIndex) +
        (pick->slotMonsterId.empty() ? " (empty)" : " (" + pick->slotMonsterId + ")"));
    Tap(ScreenCentre(pick->ClickBtn->transform()));
}

bool AutoPlayer::DragTowards(const Player& player, const Angles& wanted) {
    const Angles now = ViewAngles(player);
    // Dividing by this turns an angle error into finger travel: at 0.1 degrees per pixel, an error
    // of 12 degrees would need 120 pixels.
    const float per = Player::kDragDegreesPerPixel;
    // Dragging right turns right; dragging up looks up, which lowers the pitch.
    const Vector2 need{(wanted.yaw - now.yaw) / per, (now.pitch - wanted.pitch) / per};
    const Vector2 screen{static_cast<float>(platform::Screen::width()),
                         static_cast<float>(platform::Screen::height())};
    // The start is set back by half the drag, which centres the travel on the play point: on a
    // screen 1000 pixels wide, a need of 400 to the right starts at 300 and ends at 700. This
    // first call returns false even when the view is already on target, so a press always comes at
    // least a frame before the release that throws.
    if (!fingerDown_) {
        // Start where the whole drag fits on the screen.
        finger_ = kPlayPoint * screen - glm::clamp(need * 0.5f, -kPlaySpread * screen, kPlaySpread * screen);
        platform::Input::Current().Press(finger_);
        fingerDown_ = true;
        return false;
    }
    if (std::abs(need.x) * per <= kAimTolerance && std::abs(need.y) * per <= kAimTolerance) return true;
    // Each axis moves at most kDragStep, so a need of 100 pixels takes steps of 30, 30, 30 and 10
    // if the view follows exactly. The need is measured again on each call, so any deviation is
    // corrected along the way.
    finger_ = glm::clamp(finger_ + glm::clamp(need, -kDragStep, kDragStep), Vector2(kEdge), screen - kEdge);
    platform::Input::Current().Move(finger_);
    return false;
}

void AutoPlayer::TapWhenSettled(UI& screen, const platform::Button& button) {
    if (settling_.get() != &screen) {
        settling_ = &screen;
        settled_ = 0.f;
    }
    settled_ += platform::Time::deltaTime();
    if (settled_ < kSettleTime) return;
    // Starting over spaces out repeated taps: if the screen is still there after the pause, it
    // gets another full wait before the next one.
    settled_ = 0.f;
    Tap(ScreenCentre(button.transform()));
}

// Only presses; Update releases at the same finger_ on its next step. Callers make sure no drag is
// under way.
void AutoPlayer::Tap(const Vector2& at) {
    finger_ = at;
    platform::Input::Current().Press(at);
    tapping_ = true;
    pause_ = kGesturePause;
}

void AutoPlayer::LiftFinger() {
    // Makes the call harmless when no drag is active, so callers need not check. A tap's press is
    // tracked by tapping_ and is not released here.
    if (!fingerDown_) return;
    platform::Input::Current().Release(finger_);
    fingerDown_ = false;
}

AutoPlayer::Angles AutoPlayer::ViewAngles(const Player& player) {
    const Vector3 euler = player.viewNode->localEulerAngles();
    return {Player::CheckAngle(euler.x), Player::CheckAngle(euler.y)};
}

AutoPlayer::Angles AutoPlayer::AnglesOf(const Player& player, const Vector3& direction) {
    // The parent's frame is used because ViewAngles reads the view's local angles; the two can
    // only be compared in the same frame.
    const Vector3 local = player.viewNode->parent()->InverseTransformDirection(direction);
    // Staying two tolerances inside the view's limit keeps a clamped target reachable by the drag.
    const float limit = Player::kViewLimit - 2.f * kAimTolerance;
    // Negated because pitch is positive downwards: a local direction of (0, 1, 1) gives -45.
    const float pitch = -std::atan2(local.y, std::hypot(local.x, local.z)) * platform::mathf::kRad2Deg;
    const float yaw = std::atan2(local.x, local.z) * platform::mathf::kRad2Deg;
    return {std::clamp(pitch, -limit, limit), std::clamp(yaw, -limit, limit)};
}

float AutoPlayer::ThrowElevation(float height, float distance) {
    const auto reach = [height](float degrees) {
        const float a = degrees * platform::mathf::kDeg2Rad;
        const float up = kThrowSpeed * std::sin(a);
        // Horizontal speed times flight time. The inner maximum keeps the root real when the
        // ground aimed at lies higher than the throw can rise.
        return kThrowSpeed * std::cos(a) *
               (up + std::sqrt(std::max(up * up + 2.f * kGravity * height, 0.f))) / kGravity;
    };
    // The reach grows with the elevation up to the farthest throw, just under 45 degrees.
    float low = -Player::kViewLimit, high = 45.f;
    // Each pass halves the interval. If no angle reaches the distance, low climbs to 45 degrees,
    // which becomes the answer.
    for (int i = 0; i < 30; ++i) {
        const float mid = (low + high) / 2.f;
        (reach(mid) < distance ? low : high) = mid;
    }
    return (low + high) / 2.f;
}

Vector3 AutoPlayer::AimPoint(const Monster& m) {
    const platform::Transform& t = m.transform();
    const auto* body = m.GetComponent<platform::CapsuleCollider>();
    // Without a capsule the object's own position serves instead.
    return body ? t.TransformPoint(body->center()) : t.position();
}

Vector2 AutoPlayer::ScreenCentre(const platform::Transform& rect) {
    // Corners 0 and 2 lie on a diagonal, so their mean is the centre wherever the pivot is. The
    // result is used as a pointer position, which requires the rectangle's world units to be
    // screen pixels.
    const auto corners = rect.gameObject().GetComponent<platform::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
}

void AutoPlayer::Say(const std::string& line) { PlayLog::Say(line, "autoplay"); }

}  // namespace game
