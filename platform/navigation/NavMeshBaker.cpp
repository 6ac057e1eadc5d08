/*
 * Bakes triangles into the bytes of one Detour tile by running Recast's stages in order: voxels,
 * filtered spans, eroded regions, contours, polygons, detail heights. Each stage reads the result
 * of an earlier one, and RecastPtr owners free them on every early return. Walkable geometry alone
 * sets the bounds of the grid; obstacles only take space away inside it. Failures come back as an
 * Error with a readable reason.
 */
#include "platform/navigation/NavMeshBaker.h"

// Recast.h uses ceilf without including <cmath>.
#include <cmath>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

// Coordinates go to Recast unchanged. Recast and Detour work in the x-z plane with y up, which
// our left-handed space shares; handedness only shows in a triangle's normal, which Recast
// takes as cross(v1 - v0, v2 - v0). We mark walkable triangles ourselves by the slope of that
// normal seen from either side, so neither winding nor handedness decides what is walkable.

namespace platform {
namespace {

// One overload for each Recast type lets a single deleter serve every RecastPtr; these objects
// must go back through Recast's own free functions, not delete.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, HeightfieldDeleter>;

constexpr unsigned char kWalkableArea = 0;  // the only area: mask bit 0
constexpr int kVertsPerPoly = 6;

// Gives one area per triangle, steep ones staying RC_NULL_AREA. The normal's upward share is the
// cosine of the tilt: for a limit of 45 degrees minUp is about 0.707, so a 30 degree ramp (0.866)
// passes and a 60 degree one (0.5) does not.
std::vector<unsigned char> SlopeAreas(const NavMeshGeometry& g, float maxSlopeDegrees) {
    const float minUp = std::cos(maxSlopeDegrees * 0.017453292f);
    std::vector<unsigned char> areas(g.triangles.size() / 3, RC_NULL_AREA);
    for (std::size_t t = 0; t < areas.size(); ++t) {
        const Vector3& a = g.vertices[g.triangles[3 * t]];
        const Vector3 n =
            glm::cross(g.vertices[g.triangles[3 * t + 1]] - a, g.vertices[g.triangles[3 * t + 2]] - a);
        const float length = glm::length(n);
        // The length test comes first, so a triangle without area is skipped before the division.
        if (length > 1e-12f && std::abs(n.y) / length >= minUp) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

constexpr const char* kStepFailed = "a step of the bake failed (out of memory or too many polygons)";

// Prints without decimals or exponent, so huge grid sizes stay readable without a cast that could
// overflow an integer.
std::string Whole(double number) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", number);
    return text;
}

Error Failure(const std::string& why) {
    return Error(Error::Kind::Failed, "the navigation mesh cannot be baked: " + why);
}

bool Rasterize(rcContext& ctx, const NavMeshGeometry& g, const std::vector<unsigned char>& areas,
               rcHeightfield& hf, int walkableClimb) {
    // Taking the address of the first vertex needs one to exist, so having no obstacles counts as
    // success.
    if (g.empty()) return true;
    // The last argument is the merge threshold: where the tops of merging spans lie within
    // walkableClimb of each other, the walkable area wins.
    return rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()),
                                g.triangles.data(), areas.data(), static_cast<int>(areas.size()), hf,
                                walkableClimb);
}

}  // namespace

Result<std::vector<unsigned char>> NavMeshBaker::Bake(const NavMeshGeometry& walkable,
                                                      const NavMeshGeometry& obstacles,
                                                      const NavMeshBuildSettings& s) {
    const std::vector<unsigned char> areas = SlopeAreas(walkable, s.maxSlope);
    // Also guarantees that walkable has vertices, which the bounds below read without a check.
    if (std::find(areas.begin(), areas.end(), RC_WALKABLE_AREA) == areas.end())
        return Failure("no surface is flat enough to walk on");
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Rounding is strict each time: height and radius go up, climb goes down. With cells 0.25 wide
    // and 0.3 high, a height of 2 becomes 7, a climb of 0.4 becomes 1 and a radius of 0.6 becomes
    // 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes count cells: at a cell size of 0.25, regions under 64 cells (4 m²) may be
    // dropped and those under 400 (25 m²) are merged where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = 6.f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(&walkable.vertices[0].x, static_cast<int>(walkable.vertices.size()), cfg.bmin, cfg.bmax);
    // A surface rasterizes to the top of the voxel above it: with the grid's floor just under
    // one voxel below the lowest surface, that surface's mesh lies on it instead of a voxel up.
    cfg.bmin[1] -= cfg.ch * 0.999f;
    // Headroom over the highest surface, so that obstacles just above it are still inside the grid
    // and can block it.
    cfg.bmax[1] += s.agentHeight;
    // Counted in doubles first: the grid of a huge ground overflows Recast's ints.
    const double columns = std::ceil((cfg.bmax[0] - cfg.bmin[0]) / cfg.cs);
    const double rows = std::ceil((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs);
    // Written as a negated <= so that NaN is refused too. At a cell size of 0.25, 1000 m x 1000 m
    // gives exactly 16,000,000 cells and passes; 1200 m x 1000 m gives 19,200,000 and fails.
    if (!(columns * rows <= static_cast<double>(kMaxGridCells)))
        return Failure("its ground needs a grid of " + Whole(columns) + " x " + Whole(rows) +
                       " cells, more than " + std::to_string(kMaxGridCells));
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    cfg.width = std::max(cfg.width, 1);  // Recast writes out of a grid of no cells
    cfg.height = std::max(cfg.height, 1);

    RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Failure(kStepFailed);
    if (!Rasterize(ctx, walkable, areas, *hf, cfg.walkableClimb)) return Failure(kStepFailed);
    // Obstacle triangles fill voxels like any others, but with a null area, whatever their slope.
    if (!Rasterize(ctx, obstacles, std::vector<unsigned char>(obstacles.triangles.size() / 3, RC_NULL_AREA),
                   *hf, cfg.walkableClimb))
        return Failure(kStepFailed);
    // The filters need all geometry in place. The first makes low obstacles within the climb
    // walkable again; the next two then remove ledges and spans with too little headroom,
    // including any the first one added.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return Failure(kStepFailed);
    // The compact field replaces this one, so freeing it now lowers the peak memory of the later
    // stages.
    hf.reset();
    // Eroding by the radius first lets an agent's centre use the whole mesh without its body
    // touching walls. Monotone regions need no distance field, so none is built.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
        !rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Failure(kStepFailed);
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return Failure(kStepFailed);
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return Failure(kStepFailed);
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return Failure(kStepFailed);
    // The slope test saw only single triangles; obstacles, headroom and erosion can still have
    // removed everything.
    if (polys->npolys == 0) return Failure("nothing walkable is left beside the obstacles");
    for (int i = 0; i < polys->npolys; ++i) {
        polys->areas[i] = kWalkableArea;
        // Detour's filter skips polygons without a matching flag bit, so each gets bit 0, the
        // value 1.
        polys->flags[i] = 1u << kWalkableArea;
    }

    // Only borrows the arrays of polys and detail, which must live until the data is created. The
    // agent sizes here are in world units, unlike the cell counts in cfg.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return Failure(kStepFailed);
    // Detour allocated the block, so it is copied into a vector the caller owns and returned
    // through dtFree.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace platform
