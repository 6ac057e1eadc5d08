#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"

namespace platform {

/// Position, rotation and scale of a game object, relative to its parent, and the ordered
/// children it owns. World values are derived from the chain of parents and kept until a
/// change of the transform or of one of its parents, so a read of them is a load.
/// Euler angles follow the conventions of platform/math/Quaternion.h.
class Transform final : public Component {
public:
    Transform() = default;
    /// A copy keeps the local pose but has no parent and no children.
    Transform(const Transform& other);

    Transform* parent() const { return parent_; }
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    /// The first direct child with that name, or nullptr.
    Transform* Find(std::string_view name) const;

    /// Moves the object under `parent` (nullptr: a root of its scene), keeping its world pose
    /// when `worldPositionStays`, else its local pose. The object becomes the last child.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        MarkWorldDirty();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        MarkWorldDirty();
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        MarkWorldDirty();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const { return World().position_; }
    Quaternion rotation() const { return World().rotation_; }
    Vector3 eulerAngles() const;
    /// World scale, ignoring rotation and skew.
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    /// Turns forward onto `direction` (LookRotation with world up).
    void SetForward(const Vector3& direction);
    /// Turns forward towards the point, with up as near `worldUp` as it can.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = axis::up);

    Matrix4x4 localToWorldMatrix() const { return World().localToWorld_; }
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    /// Rotation and scale.
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    friend class ObjectCloner;

    // World values, computed from the parent's when read after a change.
    struct WorldCache {
        Matrix4x4 localToWorld_{1.f};
        Matrix4x4 worldToLocal_{1.f};
        Vector3 position_{0.f};
        Quaternion rotation_{1.f, 0.f, 0.f, 0.f};
    };

    Matrix4x4 localMatrix() const { return TRS(localPosition_, localRotation_, localScale_); }
    /// The world values, brought up to date (parents first).
    const WorldCache& World() const;
    /// Marks the world values of this transform and of everything below it as stale. A stale
    /// transform has only stale ones below it, so the walk stops at the first stale one.
    void MarkWorldDirty() {
        if (!worldDirty_) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();
    /// The list that owns this object: the parent's children or the scene's roots; nullptr
    /// for a template root, which its creator owns.
    std::vector<std::unique_ptr<GameObject>>* siblings() const;

    // What a write of the local pose touches comes first, together: the parent, the stale
    // flags and the local values.
    Transform* parent_ = nullptr;
    mutable bool worldDirty_ = true;    // world_ is stale
    mutable bool inverseDirty_ = true;  // world_'s inverse is stale; set whenever worldDirty_ is
    Vector3 localPosition_{0.f};
    Quaternion localRotation_{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale_{1.f};
    std::vector<std::unique_ptr<GameObject>> children_;  // owned, in sibling order
    mutable WorldCache world_;
};

}  // namespace platform
