/*
 * Builds the object tree and moves behaviours through their lifecycle. Parents own their children
 * and scenes own the roots, while scene_ is null for a template. Changes to activity or components
 * end in RefreshComponent, which compares what should run with what does, then wakes, registers or
 * unregisters the behaviour.
 */
#include "platform/core/GameObject.h"

#include <stdexcept>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    auto made = std::make_unique<GameObject>(std::move(name));
    GameObject& object = *made;
    if (parent) {
        object.transform_->parent_ = parent;
        parent->children_.push_back(std::move(made));
        // A child made under a template gets the template's null scene and so is not live either.
        object.scene_ = parent->gameObject().scene_;
    } else {
        Scene& scene = Engine::Current().scenes().activeScene();
        scene.roots_.push_back(std::move(made));
        object.scene_ = &scene;
    }
    return object;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    // The transform is always the first component and is set up by hand, without Attach, as it has
    // no lifecycle calls to make.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->clone_ = &GameObject::CloneAs<Transform>;
    transform->exactType_ = &typeid(Transform);
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children go first, then the components, last added first.
    transform_->children_.clear();
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::isLive() const { return scene_ != nullptr; }

bool GameObject::activeInHierarchy() const {
    if (!activeSelf_) return false;
    const Transform* parent = transform_->parent();
    return parent == nullptr || parent->gameObject().activeInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshTree();
}

void GameObject::Respawn() {
    // Inactive means nothing is running, so the flags can be cleared without leaving a registered
    // behaviour that counts as never woken.
    PLATFORM_ASSERT(!activeSelf_, "Respawn: the object is active");
    ForgetLifecycle();
    SetActive(true);
}

void GameObject::ForgetLifecycle() {
    // With both flags cleared, the next activation calls Awake, OnEnable and Start again, without
    // an OnDestroy in between.
    for (const auto& component : components_)
        if (Behaviour* b = component->AsBehaviour()) b->awoken_ = b->started_ = false;
    for (const auto& child : transform_->children_) child->ForgetLifecycle();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before the refresh, because Awake may already ask for gameObject().
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    RefreshComponent(ref, canRun());
    return ref;
}

void GameObject::RefreshTree() {
    const bool live = canRun();
    // Index loops: an Awake may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) RefreshComponent(*components_[i], live);
    // Works on a copy of handles, as callbacks may add, move or destroy children; one that is gone
    // or has a new parent is skipped.
    std::vector<Ref<GameObject>> children;
    for (const auto& child : transform_->children_) children.emplace_back(child.get());
    for (const Ref<GameObject>& child : children)
        if (GameObject* c = child.get(); c && c->transform_->parent_ == transform_) c->RefreshTree();
}

void GameObject::RefreshComponent(Component& component, bool live) {
    Behaviour* b = component.AsBehaviour();
    if (!b) return;
    if (live && !b->awoken_) {
        // Set before the call, so an Awake that toggles its own object does not wake the component
        // twice.
        b->awoken_ = true;
        b->Awake();
        live = canRun();  // Awake may have deactivated us
    }
    const bool run = live && b->enabled_ && b->awoken_;
    if (run == b->running_) return;
    Engine& engine = Engine::Current();
    // Set before the callbacks: an OnEnable that disables its own component is then seen as
    // running and gets its OnDisable.
    b->running_ = run;
    if (run) {
        engine.Register(*b);
        b->OnEnable();
    } else {
        engine.Unregister(*b);
        b->OnDisable();
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (const auto& child : transform_->children_) child->SetSceneRecursive(scene);
}

void GameObject::CollectTree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (const auto& child : transform_->children_) child->CollectTree(out);
}

}  // namespace platform
