#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

/// An object of a scene (or of a template): a name, a tag, a layer, an active switch, a
/// transform and the components it owns. Objects are made with Create (in the active scene or
/// under a parent) or CreateTemplate (an inactive tree held outside every scene, copied by
/// Instantiate); they are destroyed with Destroy, at the end of the frame.
class GameObject final : public Object {
public:
    /// A new object at the root of the active scene, or under `parent` (in the parent's scene
    /// or template).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    /// A new root of a template: it belongs to no scene, gets no lifecycle calls, and lives
    /// as long as the caller keeps it.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);

    explicit GameObject(std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    /// Belongs to a loaded scene (not to a template).
    bool isLive() const;

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// `layer` in 0 .. LayerMask::kCount - 1.
    void setLayer(int layer) {
        PLATFORM_ASSERT(layer >= 0 && layer < LayerMask::kCount,
                        "GameObject '" + name() + "': no layer " + std::to_string(layer));
        layer_ = layer;
    }
    bool hidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    /// Activates or deactivates the object; components of the tree get their OnEnable /
    /// OnDisable (and first Awake) as their running state changes.
    void SetActive(bool active);
    /// Activates an inactive object as if it had just been made: every component of its tree
    /// gets Awake and OnEnable now and Start before its first update, as a new copy would. For
    /// pools, whose objects are used again.
    void Respawn();

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Brings the running state of every component of the tree in line with its activity.
    void RefreshTree();

private:
    friend class Behaviour;
    friend class Engine;
    friend class Transform;
    friend class SceneManager;
    friend class ObjectCloner;

    Component& Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    void RefreshComponent(Component& component, bool live);
    void CollectTree(std::vector<GameObject*>& out);
    /// Every behaviour of the tree counts as never woken and never started.
    void ForgetLifecycle();
    /// Components may run: in a loaded scene, active, and not being destroyed.
    bool canRun() const { return isLive() && !dying_ && activeInHierarchy(); }

    /// The component as a T, or nullptr; final types are recognised without a dynamic cast.
    template <class T>
    static T* As(Component& c);
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool hidden_ = false;
    bool destroyQueued_ = false;
    bool dying_ = false;  // being destroyed: no component may start running again
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->clone_ = &GameObject::CloneAs<T>;
    component->exactType_ = &typeid(T);
    if constexpr (std::is_base_of_v<Behaviour, T>) component->unused_ = Behaviour::InheritedCalls<T>();
    return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
T* GameObject::As(Component& c) {
    if (c.exactType_ == &typeid(T)) return static_cast<T*>(&c);
    if constexpr (std::is_final_v<T>)
        return nullptr;  // only the exact type can be a T
    else
        return dynamic_cast<T*>(&c);
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = As<T>(*c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = As<T>(*c)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (T* t = transform_->GetChild(i).gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < transform_->childCount(); ++i)
        for (T* t : transform_->GetChild(i).gameObject().GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

inline Transform& Component::transform() const { return gameObject_->transform(); }

}  // namespace platform
