/*
 * Keeps a tree of game objects in which a parent's child list or a scene's root list owns each
 * placed object, and works out world poses lazily from local ones. Writes change local values and
 * mark the subtree stale; reads go through World(), which refreshes the parents first. World
 * setters convert their argument into the parent's space and then call the local setters.
 * SetParent joins both halves: it moves ownership, then restores the pose under the new parent.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

using Owned = std::vector<std::unique_ptr<GameObject>>;

// Gives end() when the object is absent. Callers use the result unchecked, so the object must be
// in the list that siblings() returned.
Owned::iterator FindIn(Owned& list, const GameObject& object) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
}

}  // namespace

Owned* Transform::siblings() const {
    if (parent_) return &parent_->children_;
    Scene* scene = gameObject().scene_;
    return scene ? &scene->roots_ : nullptr;
}

// The stale flags keep their default of true, so the copy computes its own world values at the
// first read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform& Transform::GetChild(int index) const {
    // at() throws std::out_of_range for a bad index; a negative one turns into a huge unsigned
    // value and throws too.
    return children_.at(static_cast<std::size_t>(index))->transform();
}

Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return &child->transform();
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself, and the assertion in
    // SetParent also covers an object put under itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    PLATFORM_ASSERT(!newParent || !newParent->IsChildOf(*this),
                    "SetParent: the new parent is inside the object");

    // Read before the move, because afterwards these values would be derived from the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Owned* owner = siblings();
    PLATFORM_ASSERT(owner, "SetParent: a template root belongs to its creator");
    auto it = FindIn(*owner, self);
    // Ownership is taken out of the slot first; erasing a slot that still held the object would
    // destroy it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    owner->erase(it);

    Scene* scene;
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        scene = newParent->gameObject().scene_;
    } else {
        // An object without a scene, such as a child taken out of a template, becomes a root of
        // the active scene.
        scene = self.scene_ ? self.scene_ : &Engine::Current().scenes().activeScene();
        scene->roots_.push_back(std::move(owned));
    }
    parent_ = newParent;
    // Needed even when the local pose stays: the new parent may be stale, and everything below a
    // stale transform must be stale as well.
    MarkWorldDirty();
    self.SetSceneRecursive(scene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Inverts the product in lossyScale(): a world scale of 2 under a parent scale of 4 gives
        // a local scale of 0.5.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.f);
        SetLocalScale(worldScale / parentScale);
    }
    self.RefreshTree();
}

int Transform::GetSiblingIndex() const {
    Owned* owner = siblings();
    return owner ? static_cast<int>(FindIn(*owner, gameObject()) - owner->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    Owned* owner = siblings();
    if (!owner) return;
    auto it = FindIn(*owner, gameObject());
    std::unique_ptr<GameObject> owned = std::move(*it);
    owner->erase(it);
    // Clamped after the erase, when the list is one shorter. With three siblings, index 5 becomes
    // 2, which appends behind the two that remain.
    index = std::clamp(index, 0, static_cast<int>(owner->size()));
    owner->insert(owner->begin() + index, std::move(owned));
}

// The index only has to exceed the list's length; the clamp turns it into the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Vector3 Transform::localEulerAngles() const { return rotation::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    localRotation_ = rotation::Euler(degrees);
    MarkWorldDirty();
}

// Recurses up to the nearest fresh ancestor and fills the caches on the way back. It leaves
// inverseDirty_ set, so the inverse is paid for only by those who ask for it.
const Transform::WorldCache& Transform::World() const {
    WorldCache& w = world_;
    if (!worldDirty_) return w;
    if (parent_) {
        const WorldCache& above = parent_->World();
        w.localToWorld_ = above.localToWorld_ * localMatrix();
        w.position_ = MultiplyPoint3x4(above.localToWorld_, localPosition_);
        w.rotation_ = above.rotation_ * localRotation_;
    } else {
        w.localToWorld_ = localMatrix();
        w.position_ = localPosition_;
        w.rotation_ = localRotation_;
    }
    worldDirty_ = false;
    return w;
}

void Transform::MarkSubtreeDirty() {
    worldDirty_ = inverseDirty_ = true;
    // Goes through MarkWorldDirty so that a child already stale ends the walk on its branch.
    for (const auto& child : children_) child->transform().MarkWorldDirty();
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    const WorldCache& w = World();
    if (inverseDirty_) {
        // w refers to world_, so the inverse stored here is what the return below reads.
        world_.worldToLocal_ = glm::inverse(w.localToWorld_);
        inverseDirty_ = false;
    }
    return w.worldToLocal_;
}

Vector3 Transform::eulerAngles() const { return rotation::EulerAngles(rotation()); }

// Multiplied up the chain at each call, not cached: a local scale of 3 under a parent of 2 gives
// 6.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const Vector3& world) {
    // With an unrotated, unscaled parent at (10, 0, 0), the world point (12, 0, 0) becomes the
    // local position (2, 0, 0).
    SetLocalPosition(parent_ ? MultiplyPoint3x4(parent_->worldToLocalMatrix(), world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(rotation::Euler(degrees)); }

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::forward() const { return rotation() * axis::forward; }
Vector3 Transform::right() const { return rotation() * axis::right; }
Vector3 Transform::up() const { return rotation() * axis::up; }

void Transform::SetForward(const Vector3& direction) {
    // A direction that normalises to zero names no heading, so the rotation stays as it is.
    if (Normalize(direction) != axis::zero) SetRotation(rotation::LookRotation(direction));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    if (Normalize(direction) != axis::zero) SetRotation(rotation::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return MultiplyPoint3x4(localToWorldMatrix(), local);
}
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return MultiplyPoint3x4(worldToLocalMatrix(), world);
}
Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(rotation()) * world;
}
Vector3 Transform::TransformVector(const Vector3& local) const {
    return MultiplyVector(localToWorldMatrix(), local);
}
Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return MultiplyVector(worldToLocalMatrix(), world);
}

}  // namespace platform
