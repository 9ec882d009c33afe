#include <algorithm>
#include <cmath>

#include "Engine/Physics/Detail/WorldImpl.h"

namespace Engine::Physics {

using Detail::Finite;
using Detail::FromBt;
using Detail::ToBt;

namespace {

constexpr int SLIDE_ITERATIONS = 4;
constexpr int DEPENETRATE_ITERATIONS = 4;
constexpr btScalar MIN_MOVE = 1e-6f;
// How far beside and above a contact the probe for a step's top starts.
constexpr btScalar EDGE_PROBE = 0.02f;
// Contact heights are found to about this much.
constexpr btScalar STEP_TOLERANCE = 1e-3f;

struct Mover {
    PhysicsWorld::Impl& impl;
    WorldCollider& self;
    const btConvexShape& shape;
    btQuaternion rotation;
    btScalar skin;
    btScalar walkableCos;
    std::vector<CharacterContact>& contacts;
    int flags = 0;
    bool stepping = false; // on the way down from a step: a step's edge holds the capsule as ground does

    bool Blocks(const WorldCollider& other) const
    {
        if (&other == &self || other.IsTrigger()) return false;
        return self.Group() == 0 || self.Group() != other.Group();
    }

    // The nearest blocking collider along dir within length.
    bool SweepClosest(const btVector3& position, const btVector3& dir, btScalar length, WorldCollider*& hitCollider,
                      Detail::CastResult& hit)
    {
        btTransform from(rotation, position);
        btTransform to(rotation, position + dir * length);
        btVector3 min0, max0, min1, max1;
        shape.getAabb(from, min0, max0);
        shape.getAabb(to, min1, max1);
        min0.setMin(min1);
        max0.setMax(max1);
        impl.GatherBox(min0, max0, 0xFFFFFFFFu);
        hitCollider = nullptr;
        for (WorldCollider* other : impl.candidates) {
            if (!Blocks(*other)) continue;
            Detail::CastResult r;
            if (!Detail::Cast(&shape, from, dir, length, *other, true, r)) continue;
            if (!hitCollider || r.distance < hit.distance ||
                (r.distance == hit.distance && other->Id() < hitCollider->Id())) {
                hitCollider = other;
                hit = r;
            }
        }
        return hitCollider != nullptr;
    }

    void Report(WorldCollider* collider, const Detail::CastResult& hit, const btVector3& dir, btScalar length)
    {
        btVector3 normal = hit.normal;
        if (normal.length2() > 0) normal.normalize();
        contacts.push_back({collider, FromBt(hit.point), FromBt(normal), FromBt(dir), length});
    }

    // Pushes the capsule out of convex colliders it starts in (one that moved into it, a spawn point).
    void Depenetrate(btVector3& position)
    {
        for (int iteration = 0; iteration < DEPENETRATE_ITERATIONS; ++iteration) {
            btTransform at(rotation, position);
            btVector3 min, max;
            shape.getAabb(at, min, max);
            impl.GatherBox(min, max, 0xFFFFFFFFu);
            bool moved = false;
            for (WorldCollider* other : impl.candidates) {
                const Detail::Native& n = *other->NativeData();
                if (!Blocks(*other) || !n.convex) continue;
                btScalar distance;
                btVector3 point, normal;
                if (!Detail::ClosestPoints(&shape, at, n.convex, n.object->getWorldTransform(), distance, point,
                                           normal))
                    continue;
                if (distance >= 0 || normal.length2() == 0) continue;
                position += normal.normalized() * (-distance + skin * 0.5f);
                at.setOrigin(position);
                moved = true;
            }
            if (!moved) return;
        }
    }

    // Moves straight along `move`, stopping at the first contact; returns the length moved.
    btScalar MoveStraight(btVector3& position, const btVector3& move, int flag)
    {
        btScalar length = move.length();
        if (length < MIN_MOVE) return 0;
        btVector3 dir = move / length;
        WorldCollider* collider;
        Detail::CastResult hit;
        if (!SweepClosest(position, dir, length + skin, collider, hit)) {
            position += move;
            return length;
        }
        btScalar travel = std::clamp(hit.distance - skin, btScalar(0), length);
        position += dir * travel;
        Report(collider, hit, dir, travel);
        flags |= flag;
        return travel;
    }

    // Whether a contact of the rounded bottom, whose normal is steeper than the limit, is the top edge of
    // a step: the face just past the contact, under it, is walkable. On a steep slope the probe meets
    // the same steep face, or starts inside the collider and meets nothing.
    bool StepEdge(const WorldCollider& collider, const btVector3& point, const btVector3& normal) const
    {
        btVector3 inward(-normal.x(), 0, -normal.z());
        if (inward.length2() < 1e-12f) return false;
        btVector3 from = point + inward.normalized() * EDGE_PROBE + btVector3(0, EDGE_PROBE, 0);
        btScalar fraction;
        btVector3 top;
        return Detail::RayAgainst(collider, from, from - btVector3(0, 2 * EDGE_PROBE, 0), fraction, top) &&
               top.y() > walkableCos;
    }

    // Collide and slide. The side pass treats slopes steeper than the limit as walls; the down pass stops
    // on walkable ground (and, while stepping, on a step's edge) and slides down steeper ground. Returns
    // whether the down pass came to rest on ground.
    bool Slide(btVector3& position, btVector3 move, bool down, int flag)
    {
        for (int iteration = 0; iteration < SLIDE_ITERATIONS; ++iteration) {
            btScalar length = move.length();
            if (length < MIN_MOVE) break;
            btVector3 dir = move / length;
            WorldCollider* collider;
            Detail::CastResult hit;
            if (!SweepClosest(position, dir, length + skin, collider, hit)) {
                position += move;
                return false;
            }
            btScalar travel = std::clamp(hit.distance - skin, btScalar(0), length);
            position += dir * travel;
            Report(collider, hit, dir, travel);
            flags |= flag;
            btVector3 normal = hit.normal.length2() > 0 ? hit.normal.normalized() : -dir;
            bool walkable = normal.y() > walkableCos;
            if (down && (walkable || (stepping && StepEdge(*collider, hit.point, normal)))) return true;
            if (!down && !walkable) {
                btVector3 flat(normal.x(), 0, normal.z());
                if (flat.length2() > 1e-12f) normal = flat.normalized();
            }
            btVector3 rest = move - dir * travel;
            move = rest - normal * rest.dot(normal);
            if (!down) move.setY(std::max(move.y(), btScalar(0)) * (walkable ? 1 : 0));
        }
        return false;
    }
};

} // namespace

int PhysicsWorld::MoveCharacter(WorldCollider& capsule, Vector3 delta, const CharacterMotion& motion,
                                std::vector<CharacterContact>& contacts)
{
    contacts.clear();
    const Detail::Native& native = *capsule.NativeData();
    if (!Finite(delta) || !native.convex || capsule._world != this) return CollisionNone;

    float slope = std::isfinite(motion.slopeLimit) ? std::clamp(motion.slopeLimit, 0.0f, 180.0f) : 45.0f;
    float step = std::isfinite(motion.stepOffset) ? std::max(motion.stepOffset, 0.0f) : 0.0f;
    float skin = std::isfinite(motion.skinWidth) ? std::max(motion.skinWidth, 1e-4f) : 0.08f;

    const btTransform& start = native.object->getWorldTransform();
    Mover mover{*_impl, capsule, *native.convex, start.getRotation(), skin,
                std::cos(slope * static_cast<float>(SIMD_PI) / 180.0f), contacts};

    btVector3 origin = start.getOrigin();
    mover.Depenetrate(origin);
    btVector3 lowest, highest;
    mover.shape.getAabb(btTransform(mover.rotation, origin), lowest, highest);
    const btScalar ground = lowest.y() - skin; // what the capsule stands on, when it stands

    btVector3 move = ToBt(delta);
    btVector3 horizontal(move.x(), 0, move.z());
    btScalar rise = std::max(move.y(), btScalar(0));
    btScalar fall = std::max(-move.y(), btScalar(0));

    auto attempt = [&](btVector3& position, btScalar stepOffset) {
        contacts.clear();
        mover.flags = 0;
        btScalar up = mover.MoveStraight(position, btVector3(0, rise + stepOffset, 0), CollisionAbove);
        btScalar stepped = std::max(up - rise, btScalar(0));
        mover.Slide(position, horizontal, false, CollisionSides);
        std::size_t firstDown = contacts.size();
        mover.stepping = stepped > 0;
        bool landed = mover.Slide(position, btVector3(0, -(stepped + fall), 0), true, CollisionBelow);
        mover.stepping = false;
        if (stepped <= 0 || firstDown == contacts.size()) return true;
        // A step lands, at its first contact, on ground or a step's edge no higher than the step offset
        // above where the capsule stood (raised by the move's own rise).
        return landed && contacts.size() == firstDown + 1 &&
               contacts[firstDown].point.y - (ground + std::min(up, rise)) <= stepOffset + STEP_TOLERANCE;
    };

    btVector3 position = origin;
    bool useStep = step > 0 && horizontal.length2() > MIN_MOVE * MIN_MOVE;
    if (!attempt(position, useStep ? step : 0)) {
        position = origin;
        attempt(position, 0);
    }

    btVector3 offset = quatRotate(start.getRotation(), native.centerOffset);
    capsule.SetPose(FromBt(position - offset), capsule.Rotation(), capsule.Scale());
    return mover.flags;
}

} // namespace Engine::Physics
