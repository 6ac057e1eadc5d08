#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsBody.h"

namespace platform {
namespace {

struct TriangleStorage {
    std::unique_ptr<btTriangleMesh> triangles;
};

/// A triangle-mesh shape that keeps the triangles it refers to.
class OwningMeshShape final : private TriangleStorage, public btBvhTriangleMeshShape {
public:
    explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : TriangleStorage{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> positions, std::vector<int> triangles) {
    positions_ = std::move(positions);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale, bool dynamic) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    auto hull = std::make_unique<btConvexHullShape>();
    const auto count = static_cast<int>(positions_.size());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const btVector3 pa = ToBullet(positions_[a] * scale), pb = ToBullet(positions_[b] * scale),
                        pc = ToBullet(positions_[c] * scale);
        if (dynamic) {
            for (const btVector3& p : {pa, pb, pc}) hull->addPoint(p, false);
        } else {
            mesh->addTriangle(pa, pb, pc);
        }
    }
    if (dynamic) {
        if (hull->getNumPoints() == 0) return nullptr;
        hull->recalcLocalAabb();
        return hull;
    }
    if (mesh->getNumTriangles() == 0) return nullptr;
    return std::make_unique<OwningMeshShape>(std::move(mesh));
}

}  // namespace platform
