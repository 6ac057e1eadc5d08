/*
 * Queues raw touch, button and pointer events as they are fed and turns them into per-frame state
 * when OnInput runs. OnInput first clears what belonged to the previous frame, then applies queued
 * events in order until one has to wait; that event and those behind it stay queued. The static
 * readers answer from the current engine's instance, whose visible state changes only inside
 * OnInput.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <string>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"

namespace platform {

Input& Input::Current() { return Engine::Current().System<Input>(); }

int Input::touchCount() { return static_cast<int>(Current().touches_.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Current().touches_;
    PLATFORM_ASSERT(
        index >= 0 && index < static_cast<int>(touches.size()),
        "Input::GetTouch: index " + std::to_string(index) + " outside 0.." + std::to_string(touches.size()));
    return touches[static_cast<std::size_t>(index)];
}

Vector3 Input::mousePosition() {
    const Vector2 p = Current().pointer_;
    return {p.x, p.y, 0.f};
}

const Input::Button& Input::ButtonAt(int button) {
    PLATFORM_ASSERT(button >= 0 && button < kButtonCount,
                    "Input: mouse button " + std::to_string(button) + " does not exist");
    return Current().buttons_[button];
}

bool Input::GetMouseButton(int button) { return ButtonAt(button).held; }
bool Input::GetMouseButtonDown(int button) { return ButtonAt(button).down; }
bool Input::GetMouseButtonUp(int button) { return ButtonAt(button).up; }

void Input::Press(const Vector2& position, int finger) {
    pending_.push_back({Kind::Press, finger, position});
}
void Input::Move(const Vector2& position, int finger) { pending_.push_back({Kind::Move, finger, position}); }
void Input::Release(const Vector2& position, int finger) {
    pending_.push_back({Kind::Release, finger, position});
}
void Input::Cancel(int finger) { pending_.push_back({Kind::Cancel, finger, {}}); }
void Input::MovePointer(const Vector2& position) { pending_.push_back({Kind::Pointer, 0, position}); }

void Input::PressButton(int button, const Vector2& position) {
    if (button == kPrimaryButton) return Press(position, 0);
    ButtonAt(button);  // rejects a button that does not exist now, not at the next frame
    pending_.push_back({Kind::ButtonDown, button, position});
}

void Input::ReleaseButton(int button, const Vector2& position) {
    if (button == kPrimaryButton) return Release(position, 0);
    ButtonAt(button);
    pending_.push_back({Kind::ButtonUp, button, position});
}

// A refused event stops the loop, so later events never overtake it, not even those of other
// fingers. Press, release and press of one finger fed together take three frames: Began, then
// Ended, then Began again once BeginFrame has dropped the ended touch.
void Input::OnInput() {
    BeginFrame();
    while (!pending_.empty() && Apply(pending_.front())) pending_.pop_front();
}

void Input::BeginFrame() {
    // These touches have been visible for a whole frame; dropping them frees the finger id, so
    // that a waiting Press can begin a new touch.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Moves add to deltaPosition, so it has to start each frame at zero. A finger that gets no
    // event stays Stationary.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{0.f};
    }
    for (Button& b : buttons_) b.down = b.up = false;
}

// Moved does not count as a change, so several moves and a final release can land in one frame.
bool Input::ChangedThisFrame(const Touch& t) {
    return t.phase != TouchPhase::Stationary && t.phase != TouchPhase::Moved;
}

// The pointer goes into touches_ and is invalid once a touch is added or erased.
Touch* Input::FindTouch(int finger) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [finger](const Touch& t) { return t.fingerId == finger; });
    return it == touches_.end() ? nullptr : &*it;
}

bool Input::Apply(const Event& e) {
    switch (e.kind) {
        case Kind::Pointer: pointer_ = e.position; return true;
        case Kind::ButtonDown:
        case Kind::ButtonUp: return ApplyButton(e);
        default: return ApplyTouch(e);
    }
}

bool Input::ApplyButton(const Event& e) {
    Button& b = buttons_[e.id];
    if (b.changed()) return false;
    pointer_ = e.position;
    // A down for a held button, or an up for one not held, moves the pointer but sets no edge.
    if (e.kind == Kind::ButtonDown && !b.held) b.held = b.down = true;
    if (e.kind == Kind::ButtonUp && b.held) {
        b.held = false;
        b.up = true;
    }
    return true;
}

bool Input::ApplyTouch(const Event& e) {
    Touch* t = FindTouch(e.id);
    if (t && ChangedThisFrame(*t)) return false;  // began or ended this frame: one change per frame
    const bool pointerFinger = e.id == 0;
    Button& primary = buttons_[kPrimaryButton];

    if (e.kind == Kind::Press && !t) {
        touches_.push_back({e.id, e.position, Vector2{0.f}, TouchPhase::Began});
        if (pointerFinger) {
            pointer_ = e.position;
            primary.held = primary.down = true;
        }
        return true;
    }
    if (!t) return true;  // moving or lifting a finger that is not down: nothing to do

    if (e.kind == Kind::Cancel) {
        t->phase = TouchPhase::Canceled;
    } else {
        // Moves within a frame add up: from x = 10, moves to 15 and 19 give 5 + 4 = 9.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = e.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Moved;
        if (pointerFinger) pointer_ = e.position;
    }
    // Button 0 goes up together with touch 0. A cancel carries no position, so pointer_ stays
    // where it was.
    if (pointerFinger && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) {
        primary.held = false;
        primary.up = true;
    }
    return true;
}

}  // namespace platform
