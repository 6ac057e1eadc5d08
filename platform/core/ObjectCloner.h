#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/GameObject.h"

namespace platform {

/// A world position and rotation.
struct Pose {
    Vector3 position{0.f};
    Quaternion rotation{1.f, 0.f, 0.f, 0.f};
};

/// Deep copies of object trees, as an editor's copy would make them: every component is copied
/// through its copy constructor, and every handle that points inside the copied tree is
/// pointed at the copy; handles that point outside it are kept.
class ObjectCloner {
public:
    /// Copies `source` under `parent` (nullptr: a root of the active scene) with its local
    /// pose, or at `worldPose` when one is given. The copy wakes (Awake, OnEnable) as it joins
    /// a loaded scene, already in place.
    static GameObject& Clone(const GameObject& source, Transform* parent, const Pose* worldPose = nullptr);

private:
    using CopyMap = std::unordered_map<const Object*, Object*>;
    static std::unique_ptr<GameObject> CopyTree(const GameObject& source, CopyMap& map);
};

/// A copy of a template or a live object, under `parent`, with the original's local pose.
inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return ObjectCloner::Clone(original, parent);
}

/// A copy placed at a world position and rotation.
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

/// Copies the component's object and answers the copy's component of the same type.
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    const GameObject& source = original.gameObject();
    GameObject& copy = ObjectCloner::Clone(source, parent);
    const auto& from = source.components();
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == &original) return static_cast<T&>(*copy.components()[i]);
    return *copy.GetComponent<T>();
}

}  // namespace platform
