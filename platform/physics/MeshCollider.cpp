#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsBody.h"

namespace platform {

/// The triangles in the collider's own units and the tree over them; nullptr shape: none.
struct MeshCollider::Tree {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

namespace {

/// The shared tree under a body's scale, kept alive while the body uses it.
class ScaledTree final : public btScaledBvhTriangleMeshShape {
public:
    ScaledTree(std::shared_ptr<const void> tree, btBvhTriangleMeshShape* shape, const btVector3& scale)
        : btScaledBvhTriangleMeshShape(shape, scale), tree_(std::move(tree)) {}

private:
    std::shared_ptr<const void> tree_;
};

/// Calls `visit(a, b, c)` with the corners of each triangle whose indices are all in range.
template <class Visit>
void ForEachTriangle(const std::vector<Vector3>& positions, const std::vector<int>& triangles, Visit visit) {
    const auto inRange = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < positions.size(); };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (inRange(a) && inRange(b) && inRange(c))
            visit(positions[static_cast<std::size_t>(a)], positions[static_cast<std::size_t>(b)],
                  positions[static_cast<std::size_t>(c)]);
    }
}

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> positions, std::vector<int> triangles) {
    positions_ = std::move(positions);
    triangles_ = std::move(triangles);
    tree_.reset();
    ShapeChanged();
}

std::shared_ptr<MeshCollider::Tree> MeshCollider::BuildTree() const {
    auto tree = std::make_shared<Tree>();
    tree->triangles = std::make_unique<btTriangleMesh>();
    ForEachTriangle(positions_, triangles_, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
        tree->triangles->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    });
    if (tree->triangles->getNumTriangles() > 0)
        tree->shape = std::make_unique<btBvhTriangleMeshShape>(tree->triangles.get(), true);
    return tree;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale, bool dynamic) const {
    if (dynamic) {
        auto hull = std::make_unique<btConvexHullShape>();
        ForEachTriangle(positions_, triangles_, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
            for (const Vector3& p : {a, b, c}) hull->addPoint(ToBullet(p * scale), false);
        });
        if (hull->getNumPoints() == 0) return nullptr;
        hull->recalcLocalAabb();
        return hull;
    }
    if (!tree_) tree_ = BuildTree();
    if (!tree_->shape) return nullptr;
    return std::make_unique<ScaledTree>(tree_, tree_->shape.get(), ToBullet(scale));
}

}  // namespace platform
