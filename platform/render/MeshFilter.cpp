/*
 * Gives a filter its own mesh only when it is asked for: mesh() copies the shared one once, and
 * ownsMesh_ makes later calls return that same copy.
 */
#include "platform/render/MeshFilter.h"

namespace platform {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = false;
}

Mesh& MeshFilter::mesh() {
    if (!ownsMesh_) SetMesh(mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>());
    return *mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = true;
}

}  // namespace platform
