#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/core/Component.h"

namespace platform {

struct Collision;
class Routine;

/// A component with an enabled switch that the engine calls through the frame. When each call
/// fires:
///  - Awake: once, when the component's object is first active in a loaded scene: at
///    AddComponent, at Instantiate, or when an inactive object is first activated; before
///    OnEnable, whether or not the component is enabled.
///  - OnEnable / OnDisable: when the component starts and stops running (enabled, awake and
///    its object active in a loaded scene). OnDisable also runs before destruction.
///  - Start: once, before the first Update after the component first ran (the next frame's
///    start phase).
///  - FixedUpdate: every fixed physics step (0.02 s of game time), before the physics step.
///  - OnCollisionEnter: after the physics step, once per pair that begins touching.
///  - Update: every frame, after the fixed steps and Start.
///  - OnAnimatorMove: after the object's animator evaluated the frame (root motion); an object
///    whose components have it moves itself there, and the animator leaves the transform alone.
///  - LateUpdate: every frame after routines, animators and tweens.
///  - OnRenderObject: after the frame has been rendered. OnGUI: the immediate-mode GUI pass,
///    after that.
///  - OnDestroy: when the component or its object is destroyed (end of the frame), if it
///    ever woke.
/// Only running components get the per-frame calls. Which per-frame calls a type has is read
/// from its declarations when it is added (GameObject::AddComponent): a type that does not
/// declare one is left out of that phase, and an override may call the (empty) base version.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, awake, and the object active in a loaded scene.
    bool isActiveAndEnabled() const { return running_; }
    Behaviour* AsBehaviour() override;

    /// Starts a routine: its first step runs now; it resumes after a frame (current value
    /// null) or a seconds wait of game time. Stopping the component drops its routines.
    void StartCoroutine(std::unique_ptr<Routine> routine);
    void StopAllCoroutines();

    /// Calls OnAnimatorMove for the animator; false when this type has no such call, so that
    /// the animator applies its root motion itself.
    bool SendAnimatorMove() {
        if (unused_ & kAnimatorMove) return false;
        OnAnimatorMove();
        return true;
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnRenderObject() {}
    virtual void OnGUI() {}
    virtual void OnAnimatorMove() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;

    enum : std::uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kRenderObject = 8,
        kGUI = 16,
        kAnimatorMove = 32
    };

    /// The per-frame calls that T inherits from Behaviour instead of declaring them.
    template <class T>
    static constexpr std::uint8_t InheritedCalls() {
        return static_cast<std::uint8_t>((Inherited<decltype(&T::FixedUpdate)> ? kFixedUpdate : 0) |
                                         (Inherited<decltype(&T::Update)> ? kUpdate : 0) |
                                         (Inherited<decltype(&T::LateUpdate)> ? kLateUpdate : 0) |
                                         (Inherited<decltype(&T::OnRenderObject)> ? kRenderObject : 0) |
                                         (Inherited<decltype(&T::OnGUI)> ? kGUI : 0) |
                                         (Inherited<decltype(&T::OnAnimatorMove)> ? kAnimatorMove : 0));
    }
    // A member named through a derived type keeps the class that declared it in its type.
    template <class Member>
    static constexpr bool Inherited = std::is_same_v<Member, void (Behaviour::*)()>;

    static constexpr int kPhaseCount = 5;
    static constexpr int kStartQueue = kPhaseCount;

    std::array<std::int32_t, kPhaseCount + 1> slots_{-1, -1, -1, -1, -1, -1};  // index in each engine list
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
    bool started_ = false;
    std::uint8_t unused_ = 0;  // per-frame calls this type does not have
};

}  // namespace platform
