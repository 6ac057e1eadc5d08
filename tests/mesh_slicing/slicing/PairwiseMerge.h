#pragma once
// The vertex merge written as plainly as it is described, for checking MeshInfo::CombineVertices
// and for measuring what the plain scan costs.

#include "mesh_slicing/slicing/MeshInfo.h"

namespace slicing::test {

/// Every vertex against every later one; one pass over the indices and one erase from each
/// list per merge, the scan going on at the same position. Quadratic in the vertex count.
inline void PairwiseMerge(MeshInfo& m, float range) {
    const float r2 = range * range;
    auto sqr = [](const auto& v) { return glm::dot(v, v); };
    for (std::size_t a = 0; a < m.vertices.size(); ++a)
        for (std::size_t i = a + 1; i < m.vertices.size();) {
            const bool match = sqr(m.vertices[a] - m.vertices[i]) < r2 && sqr(m.uvs[a] - m.uvs[i]) < r2 &&
                               glm::dot(m.normals[a], m.normals[i]) > 0.999f;
            if (!match) {
                ++i;
                continue;
            }
            for (int& index : m.triangles) {
                if (index == static_cast<int>(i)) index = static_cast<int>(a);
                if (index > static_cast<int>(i)) --index;
            }
            const auto at = static_cast<std::ptrdiff_t>(i);
            m.vertices.erase(m.vertices.begin() + at);
            m.normals.erase(m.normals.begin() + at);
            m.tangents.erase(m.tangents.begin() + at);
            m.uvs.erase(m.uvs.begin() + at);
        }
}

}  // namespace slicing::test
