#pragma once

namespace platform {

class Engine;

/// A service of the engine layer that takes part in the frame (physics, navigation,
/// animation, tweens, input, rendering...). Made on first use by Engine::System<T>() and kept
/// until the engine ends; systems run in each phase in the order they were made.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    /// Start of the frame: input and pointer events.
    virtual void OnInput() {}
    /// Once per fixed step, after the components' FixedUpdate. [Units: s]
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    /// After Update and the routines: navigation agents, then animators.
    virtual void OnAfterUpdate(float /*deltaTime*/) {}
    /// After the animators, before LateUpdate.
    virtual void OnTweens(float /*deltaTime*/) {}
    /// Draws the frame, before the after-render and GUI calls.
    virtual void OnRender() {}
    /// After the frame's destruction, before what the frame shows is drawn over it (and
    /// before a pending scene load).
    virtual void OnFrameEnd() {}
};

}  // namespace platform
