#include "mesh_slicing/slicing/SectionTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace slicing {
namespace {

// Single-precision points are compared in double so that the turn tests see their true order.
using Point = glm::dvec2;
using Loop = std::vector<int>;

// A turn flatter than this sine still counts as convex: rounding bends straight runs of points.
constexpr double kStraight = 1e-6;

struct Frame {
    const std::vector<platform::Vector2>& points;
    Point operator[](int index) const { return Point(points[static_cast<std::size_t>(index)]); }
};

/// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise.
double Cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double SignedArea(const Frame& f, const Loop& loop) {
    double twice = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Point a = f[loop[i]], b = f[loop[(i + 1) % loop.size()]];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2.0;
}

/// Even-odd rule: a horizontal ray from p crosses the loop's edges an odd number of times.
bool Contains(const Frame& f, const Loop& loop, const Point& p) {
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Point a = f[loop[i]], b = f[loop[j]];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool IsConvex(const Frame& f, const Loop& loop) {
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = f[loop[(i + n - 1) % n]], b = f[loop[i]], c = f[loop[(i + 1) % n]];
        if (Cross(a, b, c) < -kStraight * glm::length(b - a) * glm::length(c - b)) return false;
    }
    return true;
}

void Turn(Loop& loop) { std::reverse(loop.begin() + 1, loop.end()); }

void Fan(const Loop& loop, std::vector<int>& triangles) {
    for (std::size_t j = 2; j < loop.size(); ++j)
        triangles.insert(triangles.end(), {loop[0], loop[j - 1], loop[j]});
}

/// Whether m lies in the interior angle at b of a counter-clockwise polygon a, b, c.
bool InCorner(const Point& a, const Point& b, const Point& c, const Point& m) {
    const bool leftOfIn = Cross(a, b, m) >= 0.0, leftOfOut = Cross(b, c, m) >= 0.0;
    return Cross(a, b, c) >= 0.0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
}

bool InTriangle(const Point& a, const Point& b, const Point& c, const Point& p) {
    return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

/// The position in `polygon` of a corner that sees the hole's rightmost point m: the nearest
/// edge crossed by the ray from m towards +x gives a candidate, and a reflex corner inside the
/// triangle between m, the crossing and that candidate, if any, sees m at a smaller angle.
std::size_t BridgeCorner(const Frame& f, const Loop& polygon, const Point& m) {
    const std::size_t n = polygon.size();
    double nearest = std::numeric_limits<double>::infinity();
    std::size_t candidate = n;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = f[polygon[i]], b = f[polygon[(i + 1) % n]];
        if ((a.y - m.y) * (b.y - m.y) > 0.0 || a.y == b.y) continue;
        const double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x < m.x || x >= nearest) continue;
        nearest = x;
        candidate = a.x > b.x ? i : (i + 1) % n;
    }
    if (candidate == n) {  // no edge to the right: the nearest corner will do
        double best = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < n; ++i)
            if (const double d = glm::length(f[polygon[i]] - m); d < best) best = d, candidate = i;
        return candidate;
    }
    const Point crossing(nearest, m.y), seen = f[polygon[candidate]];
    double bestCosine = -2.0, bestDistance = 0.0;
    std::size_t chosen = candidate;
    for (std::size_t i = 0; i < n; ++i) {
        const Point p = f[polygon[i]];
        const Point before = f[polygon[(i + n - 1) % n]], after = f[polygon[(i + 1) % n]];
        const bool isCandidate = p == seen;
        if (!isCandidate && (Cross(before, p, after) >= 0.0 || !InTriangle(m, crossing, seen, p))) continue;
        if (!InCorner(before, p, after, m)) continue;  // a bridge corner visited twice: the side m is on
        const double distance = glm::length(p - m);
        const double cosine = distance > 0.0 ? (p.x - m.x) / distance : 1.0;
        if (cosine > bestCosine || (cosine == bestCosine && distance < bestDistance)) {
            bestCosine = cosine;
            bestDistance = distance;
            chosen = i;
        }
    }
    return chosen;
}

/// Joins each hole to the polygon by a bridge out and back, rightmost holes first.
Loop Bridge(const Frame& f, Loop polygon, std::vector<const Loop*> holes) {
    auto rightmost = [&](const Loop& hole) {
        return static_cast<std::size_t>(
            std::max_element(hole.begin(), hole.end(), [&](int a, int b) { return f[a].x < f[b].x; }) -
            hole.begin());
    };
    std::sort(holes.begin(), holes.end(), [&](const Loop* a, const Loop* b) {
        return f[(*a)[rightmost(*a)]].x > f[(*b)[rightmost(*b)]].x;
    });
    for (const Loop* hole : holes) {
        const std::size_t start = rightmost(*hole);
        const std::size_t corner = BridgeCorner(f, polygon, f[(*hole)[start]]);
        Loop joined(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(corner) + 1);
        for (std::size_t k = 0; k <= hole->size(); ++k) joined.push_back((*hole)[(start + k) % hole->size()]);
        joined.insert(joined.end(), polygon.begin() + static_cast<std::ptrdiff_t>(corner), polygon.end());
        polygon = std::move(joined);
    }
    return polygon;
}

/// Ear clipping over a counter-clockwise polygon (bridges included). Corners at the same place as
/// an ear's corners (a bridge's two ends) do not block it. Should rounding leave no ear, a corner
/// is clipped anyway: every edge still ends up in exactly one triangle.
void ClipEars(const Frame& f, const Loop& polygon, std::vector<int>& triangles) {
    const std::size_t n = polygon.size();
    std::vector<std::size_t> prev(n), next(n);
    for (std::size_t i = 0; i < n; ++i) prev[i] = (i + n - 1) % n, next[i] = (i + 1) % n;
    auto isEar = [&](std::size_t i) {
        const Point a = f[polygon[prev[i]]], b = f[polygon[i]], c = f[polygon[next[i]]];
        if (Cross(a, b, c) <= 0.0) return false;
        for (std::size_t k = next[next[i]]; k != prev[i]; k = next[k]) {
            const Point p = f[polygon[k]];
            if (p != a && p != b && p != c && InTriangle(a, b, c, p)) return false;
        }
        return true;
    };
    std::size_t left = n, i = 0, tried = 0;
    while (left > 3) {
        if (!isEar(i) && ++tried <= left) {
            i = next[i];
            continue;
        }
        triangles.insert(triangles.end(), {polygon[prev[i]], polygon[i], polygon[next[i]]});
        next[prev[i]] = next[i];
        prev[next[i]] = prev[i];
        i = next[i];
        --left;
        tried = 0;
    }
    triangles.insert(triangles.end(), {polygon[prev[i]], polygon[i], polygon[next[i]]});
}

}  // namespace

std::vector<int> SectionTriangulator::Triangulate(const std::vector<platform::Vector2>& points,
                                                  std::vector<Loop>& outlines) {
    const Frame f{points};
    const std::size_t count = outlines.size();
    std::vector<double> area(count, 0.0);
    for (std::size_t i = 0; i < count; ++i)
        if (outlines[i].size() >= 3) area[i] = SignedArea(f, outlines[i]);
    auto covers = [&](std::size_t i) { return area[i] != 0.0 && std::isfinite(area[i]); };

    // Depth: how many outlines hold this one; a hole belongs to the smallest outline holding it.
    std::vector<int> depth(count, 0);
    std::vector<std::size_t> owner(count, count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!covers(i)) continue;
        for (std::size_t j = 0; j < count; ++j)
            if (j != i && covers(j) && Contains(f, outlines[j], f[outlines[i][0]])) {
                ++depth[i];
                if (owner[i] == count || std::abs(area[j]) < std::abs(area[owner[i]])) owner[i] = j;
            }
    }
    std::vector<std::vector<const Loop*>> holes(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!covers(i)) continue;
        const bool hole = depth[i] % 2 == 1;
        if ((area[i] < 0.0) != hole) Turn(outlines[i]);
        if (hole) holes[owner[i]].push_back(&outlines[i]);
    }

    std::vector<int> triangles;
    for (std::size_t i = 0; i < count; ++i) {
        if (!covers(i) || depth[i] % 2 == 1) continue;
        if (holes[i].empty() && IsConvex(f, outlines[i]))
            Fan(outlines[i], triangles);
        else
            ClipEars(f, Bridge(f, outlines[i], holes[i]), triangles);
    }
    return triangles;
}

}  // namespace slicing
