#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

#include "Engine/Physics/Detail/WorldImpl.h"

namespace Engine::Physics::Detail {

namespace {

// Spheres, capsules and boxes are a core (a point, a segment, a box) grown by a radius: a sphere by
// its radius, a capsule by its radius, a box by its margin (its rounded edges). Two such shapes
// overlap when their cores are within the sum of the radii, which the tests below settle exactly
// without the penetration solver: separating axes rule a pair out, a pair of core points close
// enough rules it in, and only what neither settles goes to GJK.
struct Core {
    bool box = false;
    btVector3 a, b;     // segment ends (the same point for a sphere), world
    btTransform pose;   // box
    btVector3 half;     // box core half extents
    btScalar radius = 0;
};

bool MakeCore(const btConvexShape& shape, const btTransform& t, Core& core)
{
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        core.a = core.b = t.getOrigin();
        core.radius = static_cast<const btSphereShape&>(shape).getRadius();
        return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        btVector3 axis = t.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        core.a = t.getOrigin() - axis;
        core.b = t.getOrigin() + axis;
        core.radius = capsule.getRadius();
        return true;
    }
    case BOX_SHAPE_PROXYTYPE: {
        const auto& box = static_cast<const btBoxShape&>(shape);
        core.box = true;
        core.pose = t;
        core.half = box.getHalfExtentsWithoutMargin();
        core.radius = box.getMargin();
        return true;
    }
    default:
        return false;
    }
}

btScalar Clamp01(btScalar v) { return std::clamp(v, btScalar(0), btScalar(1)); }

// The point of segment [a, b] nearest to p.
btVector3 OnSegment(const btVector3& a, const btVector3& b, const btVector3& p)
{
    btVector3 ab = b - a;
    btScalar len2 = ab.length2();
    return len2 > 0 ? a + ab * Clamp01((p - a).dot(ab) / len2) : a;
}

// Squared distance between segments [p1, q1] and [p2, q2] (Ericson 5.1.9).
btScalar SegmentSegment2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2)
{
    constexpr btScalar EPS = 1e-12f;
    btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    if (a <= EPS && e <= EPS) return r.length2();
    if (a <= EPS) {
        t = Clamp01(f / e);
    } else {
        btScalar c = d1.dot(r);
        if (e <= EPS) {
            s = Clamp01(-c / a);
        } else {
            btScalar b = d1.dot(d2), denom = a * e - b * b;
            s = denom > EPS * a * e ? Clamp01((b * f - c * e) / denom) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

btVector3 ClampToBox(const btVector3& p, const btVector3& half)
{
    return {btClamped(p.x(), -half.x(), half.x()), btClamped(p.y(), -half.y(), half.y()),
            btClamped(p.z(), -half.z(), half.z())};
}

// Whether a point of segment [a, b] (box-local) is within `reach` of the box core, alternating
// between nearest points `steps` times from `s`, a point of the segment.
bool SegmentNearBox(const btVector3& a, const btVector3& b, btVector3 s, const btVector3& half, btScalar reach, int steps)
{
    for (int i = 0; i < steps; ++i) {
        btVector3 q = ClampToBox(s, half);
        if ((s - q).length2() <= reach * reach) return true;
        s = OnSegment(a, b, q);
    }
    return false;
}

// Segment [a, b] (box-local) against a box core, both grown by `reach` in total.
int SegmentBox(const btVector3& a, const btVector3& b, const btVector3& half, btScalar reach)
{
    // Most pairs met overlap plainly: try the segment point nearest the box centre first.
    btVector3 s = OnSegment(a, b, btVector3(0, 0, 0));
    if (SegmentNearBox(a, b, s, half, reach, 1)) return 1;
    // Separating axes: the box's faces and the crossings of the segment with its edges.
    for (int i = 0; i < 3; ++i) {
        btScalar lo = std::min(a[i], b[i]), hi = std::max(a[i], b[i]);
        if (lo > half[i] + reach || hi < -half[i] - reach) return 0;
    }
    btVector3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        btVector3 edge(0, 0, 0);
        edge[i] = 1;
        btVector3 n = d.cross(edge);
        btScalar len = n.length();
        if (len < 1e-6f * (d.length() + 1)) continue;
        btScalar boxRadius = std::fabs(n.x()) * half.x() + std::fabs(n.y()) * half.y() + std::fabs(n.z()) * half.z();
        if (std::fabs(a.dot(n)) > boxRadius + reach * len) return 0;
    }
    return SegmentNearBox(a, b, s, half, reach, 4) ? 1 : -1;
}

// Whether a point of box core a is within `reach` of box core b, alternating between nearest points
// `steps` times from q (in a's frame). toB takes a's frame to b's.
bool BoxNearBox(const btVector3& ha, const btVector3& hb, const btTransform& toB, btVector3& q, btScalar reach,
                int steps)
{
    for (int i = 0; i < steps; ++i) {
        btVector3 inB = toB * ClampToBox(q, ha);
        btVector3 onB = ClampToBox(inB, hb);
        if ((inB - onB).length2() <= reach * reach) return true;
        q = toB.invXform(onB);
    }
    return false;
}

// Two box cores grown by `reach` in total (Ericson 4.4.1 with the reach added on every axis).
int BoxBox(const Core& a, const Core& b, btScalar reach)
{
    const btMatrix3x3& ba = a.pose.getBasis();
    const btMatrix3x3& bb = b.pose.getBasis();
    const btVector3 &ha = a.half, &hb = b.half;
    // r[i][j] = a_i . b_j: b's basis in a's frame.
    btMatrix3x3 r = ba.transposeTimes(bb);
    btVector3 t = (b.pose.getOrigin() - a.pose.getOrigin()) * ba; // b's centre in a's frame
    btTransform toB(r.transpose(), -(t * r));                      // a's frame to b's
    // Most pairs met overlap plainly: start from b's centre.
    btVector3 q = t;
    if (BoxNearBox(ha, hb, toB, q, reach, 1)) return 1;

    btScalar ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ar[i][j] = std::fabs(r[i][j]);
    for (int i = 0; i < 3; ++i) {
        btScalar rb = hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2];
        if (std::fabs(t[i]) > ha[i] + rb + reach) return 0;
    }
    for (int j = 0; j < 3; ++j) {
        btScalar ra = ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j] + reach) return 0;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis a_i x b_j; its length is the sine between the edges (parallel edges give none).
            btScalar len2 = 1 - ar[i][j] * ar[i][j];
            if (len2 < 1e-10f) continue;
            btScalar ra = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            btScalar rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            btScalar d = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (d > ra + rb + reach * std::sqrt(len2)) return 0;
        }
    }
    return BoxNearBox(ha, hb, toB, q, reach, 4) ? 1 : -1;
}

// 1 overlapping, 0 apart, -1 not settled.
int CoreOverlap(const Core& a, const Core& b, btScalar tolerance)
{
    btScalar reach = a.radius + b.radius + tolerance;
    if (!a.box && !b.box) return SegmentSegment2(a.a, a.b, b.a, b.b) <= reach * reach ? 1 : 0;
    if (a.box && b.box) return BoxBox(a, b, reach);
    const Core& box = a.box ? a : b;
    const Core& segment = a.box ? b : a;
    return SegmentBox(box.pose.invXform(segment.a), box.pose.invXform(segment.b), box.half, reach);
}

} // namespace

bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb)
{
    Core ca, cb;
    if (MakeCore(a, ta, ca) && MakeCore(b, tb, cb)) {
        int settled = CoreOverlap(ca, cb, TOUCH_TOLERANCE);
        if (settled >= 0) return settled == 1;
    }
    // The general case: the distance between the cores, without margins; cores that intersect
    // (or a solver without an answer) overlap.
    btGjkEpaSolver2::sResults results;
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, tb.getOrigin() - ta.getOrigin(), results)) return true;
    return results.distance <= a.getMargin() + b.getMargin() + TOUCH_TOLERANCE;
}

} // namespace Engine::Physics::Detail
