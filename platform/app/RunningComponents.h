#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

/// Every running component of type T in the loaded scenes (active scene first), in hierarchy
/// order: what the renderer draws this frame.
template <class T>
std::vector<T*> RunningComponents(Engine& engine) {
    std::vector<T*> out;
    for (const Scene* scene : {&engine.scenes().activeScene(), &engine.scenes().persistentScene()})
        for (const auto& root : scene->roots())
            for (T* component : root->GetComponentsInChildren<T>())
                if (component->isActiveAndEnabled()) out.push_back(component);
    return out;
}

}  // namespace platform
