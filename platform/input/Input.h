#pragma once

#include <deque>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/Touch.h"

namespace platform {

/// Touches, the pointer position and the pointer buttons as one frame sees them. The window
/// (or a test) feeds raw events at any time; they take effect at the next frame's input phase,
/// so every reader of a frame sees the same state. Finger 0 is the mouse's primary button:
/// pressing it begins touch 0 and holds button 0.
///
/// A finger (or button) changes state at most once per frame: a release fed in the same frame
/// as its press waits for the next frame, so a touch always shows Began before it shows Ended.
class Input final : public EngineSystem {
public:
    static constexpr int kPrimaryButton = 0;
    static constexpr int kSecondaryButton = 1;
    static constexpr int kMiddleButton = 2;
    static constexpr int kButtonCount = 3;

    explicit Input(Engine&) {}

    /// The current engine's input, for feeding events.
    static Input& Current();

    static int touchCount();
    /// Touches in the order their fingers went down. [Limit: 0 <= index < touchCount()]
    static Touch GetTouch(int index);
    /// The pointer in pixels from the bottom-left corner; z is 0.
    static Vector3 mousePosition();
    /// Held this frame. [Limit: 0 <= button < kButtonCount]
    static bool GetMouseButton(int button);
    /// Went down this frame.
    static bool GetMouseButtonDown(int button);
    /// Went up this frame.
    static bool GetMouseButtonUp(int button);

    /// A finger touches the screen at `position` (pixels from the bottom-left). Pressing a
    /// finger that is already down moves it.
    void Press(const Vector2& position, int finger = 0);
    /// A finger that is down moves to `position`; ignored for a finger that is not down.
    void Move(const Vector2& position, int finger = 0);
    /// A finger leaves the screen at `position`.
    void Release(const Vector2& position, int finger = 0);
    /// The system took the finger away (the touch ends as Canceled).
    void Cancel(int finger);
    /// A mouse button goes down or up with the pointer at `position`; the primary button is
    /// finger 0.
    void PressButton(int button, const Vector2& position);
    void ReleaseButton(int button, const Vector2& position);
    /// The pointer moves with no button involved (hover).
    void MovePointer(const Vector2& position);

    // See EngineSystem::OnInput
    void OnInput() override;

private:
    enum class Kind { Press, Move, Release, Cancel, ButtonDown, ButtonUp, Pointer };
    struct Event {
        Kind kind;
        int id;  // finger or button
        Vector2 position;
    };
    struct Button {
        bool held = false, down = false, up = false;
        bool changed() const { return down || up; }
    };

    void BeginFrame();
    /// False when the event must wait for the next frame.
    bool Apply(const Event& e);
    bool ApplyTouch(const Event& e);
    bool ApplyButton(const Event& e);
    Touch* FindTouch(int finger);
    static bool ChangedThisFrame(const Touch& t);
    static const Button& ButtonAt(int button);

    std::deque<Event> pending_;
    std::vector<Touch> touches_;
    Button buttons_[kButtonCount];
    Vector2 pointer_{0.f};
};

}  // namespace platform
