#pragma once

#include "game/input/Joystick.h"

namespace game {

/// A stick whose background is hidden until a finger goes down, and then appears where it
/// went down.
class FloatingJoystick final : public Joystick {
public:
    // See Joystick
    void OnPointerDown(const platform::PointerEventData& e) override;
    void OnPointerUp(const platform::PointerEventData& e) override;
    void Start() override;
};

}  // namespace game
