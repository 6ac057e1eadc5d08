#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

/// A loaded scene: the root objects it owns. The engine keeps the active scene and one
/// persistent scene that holds the objects kept across scene loads.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class ObjectCloner;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
