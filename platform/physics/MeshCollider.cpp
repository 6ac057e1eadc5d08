#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include <limits>

#include "platform/physics/PhysicsBody.h"

namespace platform {

/// The tree over the mesh's triangles in the collider's own units, reading the mesh's arrays
/// in place (or the triangles in range, when some are not); nullptr shape: none.
struct MeshCollider::Tree {
    std::shared_ptr<const Mesh> mesh;
    std::vector<int> inRange;
    btTriangleIndexVertexArray arrays;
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

/// Calls `visit(i)` with the place in `triangles` of each triangle whose indices are all in range.
template <class Visit>
void ForEachTriangle(const std::vector<Vector3>& positions, const std::vector<int>& triangles, Visit visit) {
    const auto inRange = [&](int i) { return static_cast<std::size_t>(i) < positions.size(); };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        if (inRange(triangles[i]) && inRange(triangles[i + 1]) && inRange(triangles[i + 2])) visit(i);
}

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> positions, std::vector<int> triangles) {
    mesh_ = std::make_shared<const Mesh>(Mesh{std::move(positions), std::move(triangles)});
    tree_.reset();
    ShapeChanged();
}

std::shared_ptr<MeshCollider::Tree> MeshCollider::BuildTree() const {
    auto tree = std::make_shared<Tree>();
    tree->mesh = mesh_;
    const std::vector<Vector3>& positions = mesh_->positions;
    const std::vector<int>& triangles = mesh_->triangles;
    Vector3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    std::size_t count = 0;
    ForEachTriangle(positions, triangles, [&](std::size_t i) {
        for (std::size_t k = i; k < i + 3; ++k) {
            low = glm::min(low, positions[static_cast<std::size_t>(triangles[k])]);
            high = glm::max(high, positions[static_cast<std::size_t>(triangles[k])]);
        }
        ++count;
    });
    const bool allInRange = 3 * count == triangles.size();
    if (!allInRange)
        ForEachTriangle(positions, triangles, [&](std::size_t i) {
            tree->inRange.insert(tree->inRange.end(), triangles.begin() + i, triangles.begin() + i + 3);
        });
    const std::vector<int>& kept = allInRange ? triangles : tree->inRange;
    if (kept.empty()) return tree;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(kept.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(kept.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_vertexType = PHY_FLOAT;
    tree->arrays.addIndexedMesh(part, PHY_INTEGER);
    tree->arrays.setPremadeAabb(ToBullet(low), ToBullet(high));  // spares Bullet six walks to find them
    // Not quantized: the tree builds in about half the time, for nodes of 64 bytes instead of 16.
    tree->shape = std::make_unique<btBvhTriangleMeshShape>(&tree->arrays, false);
    return tree;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale, bool dynamic) const {
    if (dynamic) {
        auto hull = std::make_unique<btConvexHullShape>();
        const Mesh& mesh = *mesh_;
        ForEachTriangle(mesh.positions, mesh.triangles, [&](std::size_t i) {
            for (std::size_t k = i; k < i + 3; ++k)
                hull->addPoint(ToBullet(mesh.positions[static_cast<std::size_t>(mesh.triangles[k])] * scale),
                               false);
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
