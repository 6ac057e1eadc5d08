/*
 * Maps scene names to builder functions and swaps the active scene by destroying its roots,
 * installing an empty scene and running the builder. Loads asked for during a frame are stored by
 * name until the pending load is performed. Objects moved to the persistent scene are untouched by
 * a load and go only with the full unload or their own destruction.
 */
#include "platform/core/SceneManager.h"

#include <map>

#include "platform/base/Assert.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}

const bool gResets = ProcessState::OnReset([] { Builders().clear(); });

// The last root is looked up afresh each turn because destruction changes the list; the loop
// relies on DestroyImmediate removing that root.
void DestroyRoots(Scene& scene) {
    while (!scene.roots().empty()) Engine::Current().DestroyImmediate(*scene.roots().back());
}

}  // namespace

SceneManager::SceneManager() : active_(std::make_unique<Scene>("Untitled")) {}
SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
    PLATFORM_ASSERT(Builders().count(name), "no scene is registered under the name " + name);
    // A second request in the same frame overwrites the first, so the last name wins.
    if (Engine::Current().inFrame())
        pendingLoad_ = name;
    else
        LoadNow(name);
}

void SceneManager::PerformPendingLoad() {
    if (pendingLoad_.empty()) return;
    std::string name;
    // Emptied before loading, so a request made during the load is not wiped out afterwards.
    name.swap(pendingLoad_);
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    DestroyRoots(*active_);
    // The new scene must be active before the builder runs, since objects created without a parent
    // join the active scene.
    active_ = std::make_unique<Scene>(name);
    Builders().at(name)();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Roots are what a scene owns, so asking for a child keeps its whole tree.
    GameObject& root = object.transform().root().gameObject();
    Scene* from = root.scene();
    if (!from || from == &persistent_) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](const auto& p) { return p.get() == &root; });
    // Ownership moves first, so the erase below removes just an empty pointer and the object lives
    // on.
    persistent_.roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    root.SetSceneRecursive(&persistent_);
}

void SceneManager::UnloadAll() {
    DestroyRoots(*active_);
    DestroyRoots(persistent_);
}

}  // namespace platform
