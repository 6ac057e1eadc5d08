/*
 * Copies an object tree in two passes, then places it. The first pass duplicates objects and
 * components while recording each original with its copy; the second uses that record to redirect
 * handles. Only then is the copy linked to a parent or scene, posed and refreshed, so no component
 * wakes with half-copied surroundings.
 */
#include "platform/core/ObjectCloner.h"

#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

class RemapVisitor final : public RefVisitor {
public:
    explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}

protected:
    Object* Map(Object* source) override {
        // An object outside the copied tree, or an empty handle, is not in the map; the nullptr
        // answer leaves that handle unchanged.
        auto it = map_.find(source);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    const std::unordered_map<const Object*, Object*>& map_;
};

}  // namespace

GameObject& ObjectCloner::Clone(const GameObject& source, Transform* parent, const Pose* worldPose) {
    CopyMap map;
    // The copy is finished before it is attached, so cloning an object under itself does not walk
    // into its own copy.
    std::unique_ptr<GameObject> copy = CopyTree(source, map);

    // Remapping waits for the full map because a component may refer to a sibling or child that is
    // copied after it.
    RemapVisitor remap(map);
    for (const auto& [from, to] : map)
        if (auto* component = dynamic_cast<Component*>(to)) component->VisitRefs(remap);

    GameObject& placed = *copy;
    Scene* scene;
    if (parent) {
        placed.transform_->parent_ = parent;
        parent->children_.push_back(std::move(copy));
        scene = parent->gameObject().scene_;
    } else {
        scene = &Engine::Current().scenes().activeScene();
        scene->roots_.push_back(std::move(copy));
    }
    // A world pose depends on the parent, so it is set after linking, yet before the refresh that
    // can run Awake.
    if (worldPose) placed.transform().SetPositionAndRotation(worldPose->position, worldPose->rotation);
    placed.SetSceneRecursive(scene);
    placed.RefreshTree();
    return placed;
}

// Copies the tree without waking anything: it belongs to no scene until it is placed.
std::unique_ptr<GameObject> ObjectCloner::CopyTree(const GameObject& source, CopyMap& map) {
    auto copy = std::make_unique<GameObject>(source.name());
    copy->setTag(source.tag());
    copy->setLayer(source.layer());
    copy->setHidden(source.hidden());
    // Written directly rather than through SetActive, which would bring lifecycle calls into the
    // copying.
    copy->activeSelf_ = source.activeSelf();
    map[&source] = copy.get();

    const Transform& from = source.transform();
    Transform& to = copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    map[&from] = &to;

    for (const auto& component : source.components()) {
        // The new object already has its own transform, filled in above.
        if (component.get() == &from) continue;
        std::unique_ptr<Component> clone = component->clone_(*component);
        // Passing the clone function on lets the copy be cloned in turn.
        clone->clone_ = component->clone_;
        clone->gameObject_ = copy.get();
        map[component.get()] = clone.get();
        // Source order is kept because the component form of Instantiate finds its result by
        // index.
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : from.children_) {
        std::unique_ptr<GameObject> childCopy = CopyTree(*child, map);
        childCopy->transform_->parent_ = &to;
        to.children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    const Pose pose{position, rotation};
    return ObjectCloner::Clone(original, parent, &pose);
}

}  // namespace platform
