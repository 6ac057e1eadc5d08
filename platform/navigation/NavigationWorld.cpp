/*
 * Holds the baked Detour mesh, the query and crowd that work on it, and the lists of agents and
 * sources. Build takes a matching ahead bake or bakes on the spot, then installs mesh, query and
 * crowd together, so outside Build they are all present or all null. SamplePosition and
 * CalculatePath start from FindNearest, which also answers for a missing mesh. OnAfterUpdate steps
 * the crowd once between the agents' PrepareMove and ApplyMove.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <future>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshSource.h"

namespace platform {
namespace {

constexpr int kSearchNodes = 2048;
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 256;

struct DetourDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};
template <class T>
using DetourPtr = std::unique_ptr<T, DetourDeleter>;

dtQueryFilter AreaFilter(int areaMask) {
    dtQueryFilter filter;
    // Detour's polygon flags have 16 bits: a mask of -1 becomes 0xFFFF and lets through polygons
    // with at least one flag set.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFF));
    return filter;
}

/// A bake running on a worker thread, with the input it was started from.
struct AheadBake {
    NavMeshGeometry walkable, obstacles;
    NavMeshBuildSettings settings;
    std::future<Result<std::vector<unsigned char>>> tile;  // last: it is waited for before the input goes

    // Compares vertices and indices by value and in order, so the same triangles added in another
    // order count as different input and are baked again.
    bool IsOf(const NavMeshGeometry& w, const NavMeshGeometry& o, const NavMeshBuildSettings& s) const {
        return walkable == w && obstacles == o && settings == s;
    }
};

}  // namespace

// Members are destroyed from last to first: the crowd and the query go before the mesh, and the
// mesh before the tile bytes it reads. Keep that order when adding members.
struct NavigationWorld::Impl {
    std::unique_ptr<AheadBake> ahead;
    std::vector<unsigned char> tile;  // the mesh refers to it
    DetourPtr<dtNavMesh> mesh;
    DetourPtr<dtNavMeshQuery> query;
    DetourPtr<dtCrowd> crowd;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshSource*> sources;
};

NavigationWorld::NavigationWorld(Engine&) : impl_(std::make_unique<Impl>()) {}

NavigationWorld::~NavigationWorld() {
    // The crowd goes with the world, so no agent may keep an index into it.
    for (NavMeshAgent* agent : impl_->agents) agent->crowdIndex_ = -1;
}

Result<void> NavigationWorld::Build(const NavMeshBuildSettings& settings) {
    NavMeshGeometry walkable, obstacles;
    for (const NavMeshSource* source : impl_->sources)
        source->AppendWorldGeometry(source->isObstacle() ? obstacles : walkable);
    return Build(walkable, obstacles, settings);
}

Result<void> NavigationWorld::Build(const NavMeshGeometry& walkable, const NavMeshGeometry& obstacles,
                                    const NavMeshBuildSettings& settings) {
    Impl& m = *impl_;
    for (NavMeshAgent* agent : m.agents) {
        agent->LeaveCrowd();
        agent->hasDestination_ = false;
    }
    // The crowd and the query work on the mesh, and the mesh reads m.tile, so all three go before
    // the tile bytes are replaced. A bake that fails below therefore leaves no mesh.
    m.crowd.reset();
    m.query.reset();
    m.mesh.reset();
    // Taken out of the member, so a Build uses up the ahead bake whether it matches or not. One
    // that does not match is dropped on return, and its future then waits for the worker to
    // finish.
    const std::unique_ptr<AheadBake> ahead = std::move(m.ahead);
    Result<std::vector<unsigned char>> baked = ahead && ahead->IsOf(walkable, obstacles, settings)
                                                   ? ahead->tile.get()
                                                   : NavMeshBaker::Bake(walkable, obstacles, settings);
    if (!baked) return baked.error();
    m.tile = std::move(baked).value();

    DetourPtr<dtNavMesh> mesh(dtAllocNavMesh());
    DetourPtr<dtNavMeshQuery> query(dtAllocNavMeshQuery());
    DetourPtr<dtCrowd> crowd(dtAllocCrowd());
    // Flags of 0 leave the tile bytes owned by m.tile, not by Detour. The crowd accepts agents up
    // to twice the baked radius: 1 m for the default 0.5 m.
    if (!mesh || !query || !crowd ||
        dtStatusFailed(mesh->init(m.tile.data(), static_cast<int>(m.tile.size()), 0)) ||
        dtStatusFailed(query->init(mesh.get(), kSearchNodes)) ||
        !crowd->init(std::max(settings.maxAgents, 1), 2.f * settings.agentRadius, mesh.get())) {
        m.tile.clear();
        return Error(Error::Kind::Failed, "the baked navigation mesh cannot be loaded (out of memory)");
    }
    // Avoidance samples fewer velocities than Detour's default: agents still keep apart, and a
    // crowd of fifty steers in a fraction of the frame.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    m.mesh = std::move(mesh);
    m.query = std::move(query);
    m.crowd = std::move(crowd);
    // The members are set by now, so crowd() and query() already give the new objects.
    for (NavMeshAgent* agent : m.agents) agent->Place(agent->transform().position());
    return {};
}

void NavigationWorld::BakeAhead(NavMeshGeometry walkable, NavMeshGeometry obstacles,
                                const NavMeshBuildSettings& settings) {
    auto ahead =
        std::make_unique<AheadBake>(AheadBake{std::move(walkable), std::move(obstacles), settings, {}});
    // Refers to the AheadBake on the heap, which stays where it is when the unique_ptr moves into
    // impl_, so the worker can read the input in place.
    const AheadBake& input = *ahead;
    ahead->tile = std::async(std::launch::async, [&input] {
        return NavMeshBaker::Bake(input.walkable, input.obstacles, input.settings);
    });
    // Replacing an earlier ahead bake blocks here until its worker is done.
    impl_->ahead = std::move(ahead);
}

bool NavigationWorld::hasMesh() const { return impl_->mesh != nullptr; }

const dtNavMesh* NavigationWorld::detourMesh() const { return impl_->mesh.get(); }

bool NavigationWorld::FindNearest(const Vector3& point, float reach, int areaMask, unsigned int& polygon,
                                  Vector3& nearest) const {
    if (!impl_->query) return false;
    const dtQueryFilter filter = AreaFilter(areaMask);
    const float halfExtents[3] = {reach, reach, reach};
    polygon = 0;
    // Detour also reports success when the box holds no matching polygon and then leaves the
    // reference at 0, hence both checks.
    return dtStatusSucceed(
               impl_->query->findNearestPoly(&point.x, halfExtents, &filter, &polygon, &nearest.x)) &&
           polygon != 0;
}

bool NavigationWorld::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance,
                                     int areaMask) const {
    hit = {};
    unsigned int polygon = 0;
    Vector3 nearest;
    // The negated comparison turns away NaN along with negative distances.
    if (!(maxDistance >= 0.f) || !FindNearest(point, maxDistance, areaMask, polygon, nearest)) return false;
    const float distance = glm::distance(nearest, point);
    // With maxDistance 1, a mesh point 0.9 off on each axis is inside the box but about 1.56 away.
    if (distance > maxDistance) return false;  // in the search box's corner, outside the sphere
    hit = {nearest, distance, true};
    return true;
}

void NavigationWorld::StraightPath(const Vector3& start, const Vector3& end, const unsigned int* path,
                                   int pathCount, std::vector<Vector3>& corners) const {
    corners.clear();
    if (!impl_->query || pathCount <= 0) return;
    std::vector<Vector3> points(kMaxCorners);
    int count = 0;
    impl_->query->findStraightPath(&start.x, &end.x, path, pathCount, &points[0].x, nullptr, nullptr, &count,
                                   kMaxCorners);
    points.resize(static_cast<std::size_t>(count));
    corners = std::move(points);
}

bool NavigationWorld::CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                                    std::vector<Vector3>& corners) const {
    corners.clear();
    unsigned int startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!FindNearest(from, kDestinationReach, areaMask, startRef, start) ||
        !FindNearest(to, kDestinationReach, areaMask, endRef, end))
        return false;
    const dtQueryFilter filter = AreaFilter(areaMask);
    dtPolyRef path[kMaxPathPolygons];
    int count = 0;
    impl_->query->findPath(startRef, endRef, &start.x, &end.x, &filter, path, &count, kMaxPathPolygons);
    if (count == 0) return false;
    // Happens when the target is not connected to the start, or when the search nodes or the
    // places in path run out. The end then moves onto the last polygon reached, so that it fits
    // the path.
    if (path[count - 1] != endRef) {  // cut off: the way ends as near as it gets
        Vector3 reached;
        impl_->query->closestPointOnPoly(path[count - 1], &end.x, &reached.x, nullptr);
        end = reached;
    }
    StraightPath(start, end, path, count, corners);
    return !corners.empty();
}

void NavigationWorld::OnAfterUpdate(float deltaTime) {
    if (!impl_->crowd || deltaTime <= 0.f) return;
    // The crowd steers agents around each other, so all of them prepare before its single step.
    for (NavMeshAgent* agent : impl_->agents) agent->PrepareMove();
    impl_->crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : impl_->agents) agent->ApplyMove(deltaTime);
}

void NavigationWorld::Add(NavMeshAgent& agent) { impl_->agents.push_back(&agent); }

void NavigationWorld::Remove(NavMeshAgent& agent) { std::erase(impl_->agents, &agent); }

void NavigationWorld::Add(NavMeshSource& source) { impl_->sources.push_back(&source); }

void NavigationWorld::Remove(NavMeshSource& source) { std::erase(impl_->sources, &source); }

dtCrowd* NavigationWorld::crowd() const { return impl_->crowd.get(); }

dtNavMeshQuery* NavigationWorld::query() const { return impl_->query.get(); }

}  // namespace platform
