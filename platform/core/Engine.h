#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"

namespace platform {

class Behaviour;
class Component;
class GameObject;

/// The engine: owns the scenes, the clock, the random generator, the routines and the
/// services (EngineSystem). One engine is current at a time (the newest); the static
/// accessors of the engine layer (Time, Random::Shared, System<T>) reach it. Each test makes
/// a fresh one.
///
/// Frame order (Step): input; fixed steps as many as the elapsed game time asks (components'
/// FixedUpdate, then each system's fixed step: physics and its contact calls); Start of new
/// components; main-thread dispatcher; Update; routines; navigation and animators; tweens;
/// LateUpdate; render, OnRenderObject, OnGUI; deferred destruction; the systems' frame end (UI
/// layout); a pending scene load.
class Engine {
public:
    struct Clock {
        float deltaTime = 0.f;
        float unscaledDeltaTime = 0.f;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.f;
        /// Longest game time one frame may advance. [Units: s]
        float maximumDeltaTime = 1.f / 3.f;
        double time = 0.0;
        double fixedTime = 0.0;
        double realtimeSinceStartup = 0.0;
        int frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
    };

    Engine();
    /// Engines go newest first: destroying one while a newer one lives is an assertion.
    ~Engine();
    Engine(const Engine&) = delete;

    /// The newest engine; asserts that there is one.
    static Engine& Current();
    static bool HasCurrent();

    /// Runs one frame that lasted `realDeltaTime` seconds.
    void Step(float realDeltaTime);
    bool inFrame() const { return inFrame_; }

    Clock& clock() { return clock_; }
    SceneManager& scenes() { return scenes_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }

    /// The engine's service of type T, made on first use.
    template <class T>
    T& System();
    /// The service if it has been made, else nullptr.
    template <class T>
    T* FindSystem() const;

    /// Destruction at the end of the frame (at once when called outside a frame).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Destruction now, with OnDisable and OnDestroy calls; for the engine's own use.
    void DestroyImmediate(GameObject& object);

    /// Number of running components that have a per-frame call; for tests and benchmarks.
    std::size_t RunningCount() const;

private:
    friend class Behaviour;
    friend class GameObject;

    // A list of behaviours with one kind of per-frame call. Each behaviour knows its index in
    // each list, so leaving is O(1); the holes left behind are closed between frames.
    struct Phase {
        int id;  // index into Behaviour::slots_
        std::vector<Behaviour*> members;
        std::size_t holes = 0;
    };

    void RunFrame(float realDeltaTime);
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void Join(Phase& phase, Behaviour& b);
    void Leave(Phase& phase, Behaviour& b);
    void RunPhase(Phase& phase, std::uint8_t bit, void (Behaviour::*call)());
    void RunStarts();
    void ProcessDestroyQueue();
    void DestroyTree(GameObject& object);
    static void Compact(Phase& phase);

    Clock clock_;
    Random random_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;

    Phase fixedUpdate_{0, {}}, update_{1, {}}, lateUpdate_{2, {}}, renderObject_{3, {}}, gui_{4, {}};
    Phase startQueue_{5, {}};
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    // Storage kept from frame to frame for what is being destroyed. A destruction that an
    // OnDestroy asks for works past the end of what its caller works on, and gives it back.
    std::vector<Ref<GameObject>> destroyingObjects_;
    std::vector<Ref<Component>> destroyingComponents_;
    std::vector<GameObject*> destroyingTrees_;
    bool inFrame_ = false;
    Engine* previous_ = nullptr;
};

template <class T>
T* Engine::FindSystem() const {
    for (const auto& [type, system] : systems_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
    return nullptr;
}

template <class T>
T& Engine::System() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return ref;
}

/// Destroys the object (with its children) or component at the end of the frame.
inline void Destroy(GameObject& object) { Engine::Current().Destroy(object); }
inline void Destroy(Component& component) { Engine::Current().Destroy(component); }

}  // namespace platform
