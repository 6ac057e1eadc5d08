#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

/// Scenes are built by code: a builder registered under a name fills the new active scene.
/// Loading a scene destroys every object of the old one except those kept with
/// DontDestroyOnLoad.
class SceneManager {
public:
    using Builder = std::function<void()>;

    SceneManager();
    ~SceneManager();

    /// Registers a builder for the whole process (replacing one of the same name).
    static void Register(const std::string& name, Builder builder);

    /// Loads at once outside a frame; during a frame the load happens at its end.
    void LoadScene(const std::string& name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }

    /// Moves a root object (and its tree) into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    /// The first component of type T on an active object of the loaded scenes, active scene
    /// first.
    template <class T>
    T* FindObjectOfType() const;

    /// Destroys every object of every scene now (engine shutdown).
    void UnloadAll();

private:
    friend class Engine;

    void PerformPendingLoad();
    void LoadNow(const std::string& name);
    template <class T>
    static T* FindIn(const Scene& scene);

    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad"};
    std::string pendingLoad_;
};

template <class T>
T* SceneManager::FindIn(const Scene& scene) {
    for (const auto& root : scene.roots())
        if (T* t = root->GetComponentInChildren<T>(false)) return t;
    return nullptr;
}

template <class T>
T* SceneManager::FindObjectOfType() const {
    if (T* t = FindIn<T>(*active_)) return t;
    return FindIn<T>(persistent_);
}

}  // namespace platform
