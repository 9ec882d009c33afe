/*
 * Answers whether, and along a sweep where, one convex shape meets a collider. Overlaps and Cast
 * choose by what the collider holds: a convex shape is tested directly, while for a mesh the query
 * moves into the mesh's space and runs against the nearby triangles through a callback. Sweeps
 * advance by the distances ClosestPoints measures. Nothing is kept between calls, as solvers and
 * callbacks live on the stack.
 */
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <cmath>

#include "Engine/Physics/Detail/WorldImpl.h"

namespace Engine::Physics::Detail {

namespace {

// Casts stop this close to contact; overlaps count touching (distance 0) as overlapping.
constexpr btScalar CAST_TOLERANCE = 1e-4f;
constexpr int CAST_ITERATIONS = 64;

// Conservative advancement of a translating convex shape toward a fixed one. The distance between two
// convex shapes along a straight move is a convex function of the travelled length, so stepping by
// distance / closing speed never passes the first contact.
bool CastConvexPair(const btConvexShape* shape, const btTransform& from, const btVector3& dir, btScalar length,
                    const btConvexShape* other, const btTransform& otherTransform, bool blockOnlyApproaching,
                    CastResult& result)
{
    // Needs a unit `dir`, since the length travelled and the closing speed are both measured along
    // it.
    btScalar travelled = 0;
    btTransform at = from;
    for (int i = 0; i < CAST_ITERATIONS; ++i) {
        at.setOrigin(from.getOrigin() + dir * travelled);
        btScalar distance;
        btVector3 point, normal;
        if (!ClosestPoints(shape, at, other, otherTransform, distance, point, normal)) {
            // Only a deep penetration leaves the solver without an answer.
            if (blockOnlyApproaching && i == 0) return false;
            // With no contact to report, the shape's own origin serves as the point and the
            // reversed move as the normal. Only a failure on the first pass counts as starting
            // inside.
            result = {travelled, at.getOrigin(), -dir, i == 0};
            return true;
        }
        btScalar closing = -dir.dot(normal);
        if (i == 0 && distance < 0) {
            if (blockOnlyApproaching && closing <= 0) return false;
            result = {0.0f, point, normal, true};
            return true;
        }
        // Also takes a shape that starts within the tolerance without overlapping, so this hit
        // leaves the start overlap flag off.
        if (distance <= CAST_TOLERANCE) {
            if (blockOnlyApproaching && closing <= 0) return false;
            result = {travelled, point, normal, false};
            return true;
        }
        // Sliding past or moving away: by convexity a gap that isn't shrinking now never will, and
        // dividing by such a value would give a huge or negative step.
        if (closing <= 1e-6f) return false;
        // Aims half a tolerance short of contact, so the next pass lands in the hit test above: a
        // gap of 1 met head on gives a step of 0.99995 and leaves 0.00005, under the 0.0001 limit.
        travelled += (distance - CAST_TOLERANCE * 0.5f) / closing;
        if (travelled > length) return false;
    }
    // Running out of passes counts as a hit at the length reached, so a slow graze blocks the move
    // rather than letting it through.
    result = {travelled, at.getOrigin(), -dir, false};
    return true;
}

btTriangleShape MakeTriangle(const btVector3* triangle)
{
    btTriangleShape tri(triangle[0], triangle[1], triangle[2]);
    // Bullet gives shapes a margin of 0.04 by default, which would thicken the triangle and stop
    // casts that far from its surface.
    tri.setMargin(0);
    return tri;
}

struct TriangleOverlap final : btTriangleCallback {
    const btConvexShape* shape;
    btTransform transform;
    bool hit = false;
    void processTriangle(btVector3* triangle, int, int) override
    {
        // The mesh walk can't be stopped from inside the callback, so after the first hit the
        // remaining triangles are just skipped.
        if (hit) return;
        btTriangleShape tri = MakeTriangle(triangle);
        if (ConvexOverlap(*shape, transform, tri, btTransform::getIdentity())) hit = true;
    }
};

struct TriangleCast final : btTriangleCallback {
    const btConvexShape* shape;
    btTransform from;
    btVector3 dir;
    btScalar length;
    bool blockOnlyApproaching;
    bool hit = false;
    CastResult best;
    void processTriangle(btVector3* triangle, int, int) override
    {
        btTriangleShape tri = MakeTriangle(triangle);
        CastResult r;
        if (!CastConvexPair(shape, from, dir, length, &tri, btTransform::getIdentity(), blockOnlyApproaching, r))
            return;
        // Triangles don't arrive in order of distance, so each is cast and the nearest kept; on a
        // tie the first stays.
        if (!hit || r.distance < best.distance) {
            best = r;
            hit = true;
        }
    }
};

// Exact sphere tests for the common shapes, much cheaper than the general solver.
bool SphereOverlaps(const btVector3& center, btScalar radius, const btConvexShape& other, const btTransform& t,
                    bool& overlaps)
{
    switch (other.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        btScalar r = radius + static_cast<const btSphereShape&>(other).getRadius();
        overlaps = (center - t.getOrigin()).length2() <= r * r;
        return true;
    }
    case BOX_SHAPE_PROXYTYPE: {
        btVector3 half = static_cast<const btBoxShape&>(other).getHalfExtentsWithMargin();
        btVector3 local = t.invXform(center);
        // The nearest point of the box in its own space: with half sizes of 1, a centre at (2, 0,
        // 0) clamps to (1, 0, 0), so a radius of 1 just touches and counts.
        btVector3 clamped(btClamped(local.x(), -half.x(), half.x()), btClamped(local.y(), -half.y(), half.y()),
                          btClamped(local.z(), -half.z(), half.z()));
        overlaps = (local - clamped).length2() <= radius * radius;
        return true;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(other);
        btVector3 axis(0, 0, 0);
        axis[capsule.getUpAxis()] = capsule.getHalfHeight();
        btVector3 a = t * -axis, b = t * axis;
        btVector3 ab = b - a;
        // A capsule of no length would divide by zero here; it is tested as a sphere at `a`.
        btScalar along = ab.length2() > 0 ? btClamped((center - a).dot(ab) / ab.length2(), btScalar(0), btScalar(1)) : 0;
        btScalar r = radius + capsule.getRadius();
        overlaps = (center - (a + ab * along)).length2() <= r * r;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool ClosestPoints(const btConvexShape* a, const btTransform& ta, const btConvexShape* b, const btTransform& tb,
                   btScalar& distance, btVector3& pointOnB, btVector3& normalOnB)
{
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector gjk(a, b, &simplex, &penetration);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ta;
    input.m_transformB = tb;
    btPointCollector output;
    gjk.getClosestPoints(input, output, nullptr);
    // The outputs stay unset on failure, so callers must check the result first.
    if (!output.m_hasResult) return false;
    distance = output.m_distance;
    pointOnB = output.m_pointInWorld;
    normalOnB = output.m_normalOnBInWorld;
    return true;
}

bool Overlaps(const btConvexShape* shape, const btTransform& transform, const WorldCollider& collider)
{
    const Native& native = *collider.NativeData();
    const btTransform& objectTransform = native.object->getWorldTransform();
    if (native.convex) {
        bool overlaps;
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
            SphereOverlaps(transform.getOrigin(), static_cast<const btSphereShape*>(shape)->getRadius(),
                           *native.convex, objectTransform, overlaps))
            return overlaps;
        return ConvexOverlap(*shape, transform, *native.convex, objectTransform);
    }
    if (native.mesh) {
        TriangleOverlap callback;
        callback.shape = shape;
        // The scale is baked into the mesh's vertices, not held in the transform, so distances in
        // mesh space equal world distances.
        callback.transform = objectTransform.inverse() * transform;
        btVector3 min, max;
        shape->getAabb(callback.transform, min, max);
        native.mesh->processAllTriangles(&callback, min, max);
        return callback.hit;
    }
    return false;
}

bool Cast(const btConvexShape* shape, const btTransform& from, const btVector3& dir, float length,
          const WorldCollider& collider, bool blockOnlyApproaching, CastResult& result)
{
    const Native& native = *collider.NativeData();
    const btTransform& objectTransform = native.object->getWorldTransform();
    if (native.convex)
        return CastConvexPair(shape, from, dir, length, native.convex, objectTransform, blockOnlyApproaching, result);
    if (!native.mesh) return false;

    btTransform toLocal = objectTransform.inverse();
    TriangleCast callback;
    callback.shape = shape;
    callback.from = toLocal * from;
    callback.dir = toLocal.getBasis() * dir;
    callback.length = length;
    callback.blockOnlyApproaching = blockOnlyApproaching;
    btTransform to = callback.from;
    to.setOrigin(callback.from.getOrigin() + callback.dir * length);
    btVector3 min0, max0, min1, max1;
    shape->getAabb(callback.from, min0, max0);
    shape->getAabb(to, min1, max1);
    // The two end boxes joined cover the whole sweep because the shape doesn't turn: a sphere of
    // radius 0.5 moved from x 0 to 10 asks for triangles from -0.5 to 10.5.
    min0.setMin(min1);
    max0.setMax(max1);
    native.mesh->processAllTriangles(&callback, min0, max0);
    if (!callback.hit) return false;
    result = callback.best;
    // The distance needs no conversion, and the normal takes the rotation alone because it is a
    // direction.
    result.point = objectTransform * result.point;
    result.normal = objectTransform.getBasis() * result.normal;
    return true;
}

} // namespace Engine::Physics::Detail
