/*
 * Implements the physics world on top of Bullet: storage of objects in slots, per-layer bounding
 * trees, the simulation step, contact events and the spatial queries. Colliders live in the layer
 * trees, which serve queries and trigger tests, while only solid non-trigger colliders and bodies
 * also enter Bullet's own world. A query validates its input, gathers candidates from the trees,
 * tests each exactly and sorts the outcome by distance or id. FindContacts compares the sorted
 * pairs of this step with those of the last one to derive events. Queries and contact passes reuse
 * buffers in Impl, so their contents last only until the next operation that fills them.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
#include <utility>

#include "Engine/Physics/Detail/WorldImpl.h"

namespace Engine::Physics {

using Detail::Finite;
using Detail::FromBt;
using Detail::ToBt;

namespace {

// A contact closer than this counts as touching for collision events.
constexpr btScalar CONTACT_SLOP = 1e-3f;

// The user pointer must have been stored as a WorldObject pointer, since the cast from void* is
// unchecked. An object without an owner gives null and the callers skip it.
WorldObject* OwnerOf(const btCollisionObject* object)
{
    return object ? static_cast<WorldObject*>(object->getUserPointer()) : nullptr;
}

// Distances are compared in steps of 0.1 mm, so float noise does not break a tie that the id settles.
std::int64_t DistanceKey(float distance) { return std::llround(static_cast<double>(distance) * 1e4); }

bool HitLess(const WorldHit& a, const WorldHit& b)
{
    std::int64_t ka = DistanceKey(a.distance), kb = DistanceKey(b.distance);
    if (ka != kb) return ka < kb;
    return a.collider->Id() < b.collider->Id();
}

bool IdLess(const WorldCollider* a, const WorldCollider* b) { return a->Id() < b->Id(); }

// Group 0 means no group: two objects that both have 0 are strangers and may meet.
bool SameGroup(const WorldObject& a, const WorldObject& b) { return a.Group() != 0 && a.Group() == b.Group(); }

// A leaf of a layer tree holds its collider.
struct LayerCollector final : btDbvt::ICollide {
    std::vector<WorldCollider*>* out;
    void Process(const btDbvtNode* leaf) override { out->push_back(static_cast<WorldCollider*>(leaf->data)); }
};

// A moved collider's leaf is refitted only once it leaves its box grown by this much (as the
// broadphase does). The trigger pass walks the listened trees, where larger boxes mean more pairs
// to test; only queries walk the quiet ones, so their leaves take a larger margin and fewer refits.
constexpr btScalar LISTENED_TREE_MARGIN = 0.05f;
constexpr btScalar QUIET_TREE_MARGIN = 0.25f;

// Keeps the nearest hit of one ray and its normal in world space.
struct ClosestRay final : btCollisionWorld::RayResultCallback {
    btVector3 normal{0, 0, 0};
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        if (result.m_hitFraction <= m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            // Bullet reports some normals in the object's own space; those are rotated by the
            // object's basis before they are stored.
            normal = normalInWorldSpace
                         ? result.m_hitNormalLocal
                         : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        }
        // The returned fraction is Bullet's new limit, so farther hits are cut off early.
        return m_closestHitFraction;
    }
};

// Finds the nearest front-facing triangle along a ray given in the mesh's local space; triangles
// seen from behind are ignored.
struct MeshRay final : btTriangleRaycastCallback {
    btScalar best = 1;
    btVector3 normal{0, 0, 0};
    bool hit = false;
    MeshRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
    btScalar reportHit(const btVector3& hitNormalLocal, btScalar hitFraction, int, int) override
    {
        // Since best starts at 1 and the test is strict, a triangle exactly at the end of the ray
        // does not count.
        if (hitFraction < best) {
            best = hitFraction;
            normal = hitNormalLocal;
            hit = true;
        }
        return hitFraction;
    }
};

} // namespace

// Exact test of one collider against the segment from..to. The fraction runs from 0 at the start
// to 1 at the end, and fraction and normal are written only when the result is true.
bool Detail::RayAgainst(const WorldCollider& collider, const btVector3& from, const btVector3& to, btScalar& fraction,
                        btVector3& normal)
{
    const Detail::Native& native = *collider.NativeData();
    if (native.convex) {
        ClosestRay callback;
        btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                        btTransform(btMatrix3x3::getIdentity(), to), native.object.get(),
                                        native.shape.get(), native.object->getWorldTransform(), callback);
        if (!callback.hasHit()) return false;
        fraction = callback.m_closestHitFraction;
        normal = callback.normal;
    } else if (native.mesh) {
        const btTransform& transform = native.object->getWorldTransform();
        btTransform toLocal = transform.inverse();
        // The mesh is tested in its own space, so the ray is moved there instead of the triangles.
        // The transform only rotates and shifts, so the hit fraction holds in world space too and
        // only the normal has to be rotated back.
        btVector3 fromLocal = toLocal * from, toLocalPoint = toLocal * to;
        MeshRay callback(fromLocal, toLocalPoint);
        native.mesh->performRaycast(&callback, fromLocal, toLocalPoint);
        if (!callback.hit) return false;
        fraction = callback.best;
        normal = transform.getBasis() * callback.normal;
    } else {
        return false;
    }
    // A zero normal is left as it is, because normalizing it would divide by zero.
    if (normal.length2() > 0) normal.normalize();
    return true;
}

namespace {

// A checked cast path. Once MakeSweep has returned true, dir has unit length and length is greater
// than zero.
struct Sweep {
    btVector3 origin;
    btVector3 dir;
    float length = 0;
};

// Turns raw query input into a Sweep, or returns false so that the query reports nothing. The size
// of the direction does not scale the reach: direction (0, 0, 5) with maxDistance 10 gives dir (0,
// 0, 1) and a path of at most 10 units, not 50.
bool MakeSweep(PhysicsWorld::Impl& impl, Vector3 origin, Vector3 direction, float maxDistance, int mask, Sweep& s)
{
    if (mask == 0 || !Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || !(maxDistance > 0))
        return false;
    float length = direction.Magnitude();
    // The negated comparison also catches NaN. The finite test is still needed because a direction
    // with large finite components can overflow to an infinite length.
    if (!(length > 1e-5f) || !std::isfinite(length)) return false;
    s.origin = ToBt(origin);
    s.dir = ToBt(direction / length);
    // An infinite maxDistance becomes a usable length here; without this the end point of the path
    // would not be finite.
    s.length = impl.Reach(s.origin, maxDistance);
    return s.length > 0;
}

// Flat boxes are refused as well: each half extent must be greater than zero.
bool ValidExtents(Vector3 halfExtents)
{
    return Finite(halfExtents) && halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0;
}

btBoxShape MakeBox(Vector3 halfExtents)
{
    btBoxShape box(ToBt(halfExtents));
    btVector3 h = ToBt(halfExtents);
    // The margin must stay smaller than the box itself. Half extents (1, 0.01, 1) give min(0.01,
    // 0.005) = 0.005, while a box of ordinary size gets 0.01. Bullet's setMargin adjusts the inner
    // box, so the outer size stays the same.
    box.setMargin(std::min(btScalar(0.01), h[h.minAxis()] * 0.5f));
    return box;
}

// Callers check only that the components are finite, but a Bullet transform needs a unit rotation.
btQuaternion Orientation(Quaternion q) { return ToBt(Quaternion::Normalize(q)); }

// Fills impl.hits with one hit for each collider the ray meets, in tree order; First or CopySorted
// puts them in order afterwards.
void CollectRay(PhysicsWorld::Impl& impl, const Sweep& s, std::uint32_t mask, bool triggers)
{
    impl.hits.clear();
    btVector3 to = s.origin + s.dir * s.length;
    impl.GatherRay(s.origin, to, mask);
    for (WorldCollider* collider : impl.candidates) {
        if (collider->IsTrigger() && !triggers) continue;
        btScalar fraction;
        btVector3 normal;
        if (!Detail::RayAgainst(*collider, s.origin, to, fraction, normal)) continue;
        // The direction has unit length, so the fraction converts straight into distance: 0.25 of
        // a path of 40 is 10.
        float distance = fraction * s.length;
        impl.hits.push_back({collider, FromBt(s.origin + s.dir * distance), FromBt(normal), distance});
    }
}

// Like CollectRay, but for a convex shape that slides along the path without turning.
void CollectCast(PhysicsWorld::Impl& impl, const btConvexShape& shape, const btQuaternion& rotation, const Sweep& s,
                 std::uint32_t mask, bool triggers)
{
    impl.hits.clear();
    btTransform from(rotation, s.origin);
    btTransform to(rotation, s.origin + s.dir * s.length);
    btVector3 min0, max0, min1, max1;
    shape.getAabb(from, min0, max0);
    shape.getAabb(to, min1, max1);
    // As the rotation is fixed, the union of the start and end boxes covers the shape at every
    // point between them. The union is loose for diagonal paths, which costs extra candidates but
    // misses none.
    min0.setMin(min1);
    max0.setMax(max1);
    impl.GatherBox(min0, max0, mask);
    for (WorldCollider* collider : impl.candidates) {
        if (collider->IsTrigger() && !triggers) continue;
        Detail::CastResult r;
        if (!Detail::Cast(&shape, from, s.dir, s.length, *collider, false, r)) continue;
        // A shape that already overlaps at the start has no point of first contact. It is reported
        // with distance 0, a zero point and a normal against the direction of travel, so it sorts
        // ahead of farther hits.
        if (r.startOverlap) {
            impl.hits.push_back({collider, Vector3::Zero(), FromBt(-s.dir), 0.0f});
        } else {
            if (r.normal.length2() > 0) r.normal.normalize();
            impl.hits.push_back({collider, FromBt(r.point), FromBt(r.normal), r.distance});
        }
    }
}

// Fills impl.found; stops at the first collider when `firstOnly`.
void CollectOverlap(PhysicsWorld::Impl& impl, const btConvexShape& shape, const btTransform& transform,
                    std::uint32_t mask, bool triggers, bool firstOnly)
{
    impl.found.clear();
    btVector3 min, max;
    shape.getAabb(transform, min, max);
    impl.GatherBox(min, max, mask);
    for (WorldCollider* collider : impl.candidates) {
        if (collider->IsTrigger() && !triggers) continue;
        if (!Detail::Overlaps(&shape, transform, *collider)) continue;
        impl.found.push_back(collider);
        // Tree order decides which collider is found first, so with firstOnly the result only
        // answers whether there is one.
        if (firstOnly) return;
    }
}

// Picks the nearest hit, or the lowest id among ties, without sorting the rest. With no hits, the
// caller's value is left untouched.
bool First(std::vector<WorldHit>& hits, WorldHit& hit)
{
    if (hits.empty()) return false;
    hit = *std::min_element(hits.begin(), hits.end(), HitLess);
    return true;
}

// Sorts everything before cutting to the buffer, so a short buffer gets the nearest hits and not
// arbitrary ones: 5 hits with room for 3 give the 3 nearest and return 3.
int CopySorted(std::vector<WorldHit>& hits, std::span<WorldHit> out)
{
    std::sort(hits.begin(), hits.end(), HitLess);
    std::size_t n = std::min(hits.size(), out.size());
    std::copy_n(hits.begin(), n, out.begin());
    return static_cast<int>(n);
}

// For overlaps there is no distance to order by, so a short buffer keeps the lowest ids.
int CopySorted(std::vector<WorldCollider*>& found, std::span<WorldCollider*> out)
{
    std::sort(found.begin(), found.end(), IdLess);
    std::size_t n = std::min(found.size(), out.size());
    std::copy_n(found.begin(), n, out.begin());
    return static_cast<int>(n);
}

} // namespace

// --- Impl ---

PhysicsWorld::Impl::Impl()
{
    world.setGravity(ToBt(DEFAULT_GRAVITY));
    // Bullet then refreshes only the boxes of active objects in a step. An object moved in any
    // other way needs its box updated explicitly, as UpdateAabb does.
    world.setForceUpdateAllAabbs(false);
    // Bullet calls needBroadphaseCollision below for every new candidate pair.
    world.getPairCache()->setOverlapFilterCallback(this);
    // Room for a wide query among a large crowd, so a first one does not grow them mid-frame.
    candidates.reserve(256);
    hits.reserve(256);
    found.reserve(256);
}

// Pairs for the simulation: a dynamic body with a solid collider or another body, never within a group.
bool PhysicsWorld::Impl::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const
{
    // A collider's proxy carries its layer's bit as its group, a body's carries 0. Two colliders
    // never pair, so the boxes of a crowd meeting each other are refused without reading their objects.
    if (proxy0->m_collisionFilterGroup != 0 && proxy1->m_collisionFilterGroup != 0) return false;
    WorldObject* a = OwnerOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
    WorldObject* b = OwnerOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b || SameGroup(*a, *b)) return false;
    // Colliders in Bullet's world are solid ones; they pair with dynamic bodies only.
    auto dynamic = [](WorldObject* o) {
        return o->GetKind() == WorldObject::Kind::Body && !static_cast<WorldBody*>(o)->IsKinematic();
    };
    // One dynamic side is enough. Two kinematic bodies, or a kinematic body and a collider, make
    // no pair because neither can be pushed.
    return dynamic(a) || dynamic(b);
}

// A moved box is searched for new pairs at once, each offered to the filter. With no dynamic body
// the filter refuses them all, so the search is left out; the box itself moves as before, and the
// flag is back off before anything else (a new proxy, the step's pair pass) reads it.
void PhysicsWorld::Impl::UpdateAabb(btCollisionObject& object)
{
    broadphase.m_deferedcollide = dynamicBodies == 0;
    world.updateSingleAabb(&object);
    broadphase.m_deferedcollide = false;
}

// Decides which colliders enter Bullet's world. Triggers and colliders carried by a body stay out,
// yet they remain in the layer trees where queries and trigger tests find them.
bool PhysicsWorld::Impl::Simulated(const WorldCollider& collider) { return collider.Solid() && !collider.IsTrigger(); }

void PhysicsWorld::Impl::Track(WorldCollider& collider)
{
    const Detail::Native& native = *collider.NativeData();
    btVector3 min, max;
    native.shape->getAabb(native.object->getWorldTransform(), min, max);
    Track(collider, min, max);
}

// Inserts or refits the collider's leaf. It may be called repeatedly, and also handles a collider
// whose layer, trigger flag or listeners have changed since it was filed.
void PhysicsWorld::Impl::Track(WorldCollider& collider, const btVector3& min, const btVector3& max)
{
    Detail::Native& native = *collider.NativeData();
    // Grown as Bullet grows its boxes, so a touching neighbour is always a candidate.
    btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    btDbvtVolume volume = btDbvtVolume::FromMM(min - threshold, max + threshold);
    const int tree = TreeOf(collider);
    // A leaf belongs to one tree, so a collider whose tree changed is taken out of the old one
    // first and then inserted afresh below.
    if (native.layerLeaf && native.layerTree != tree) Untrack(collider);
    if (native.layerLeaf) {
        const int kind = tree % TREE_KINDS;
        const bool quiet = kind == QUIET_TRIGGERS || kind == QUIET_OTHERS;
        layerTrees[tree].update(native.layerLeaf, volume, quiet ? QUIET_TREE_MARGIN : LISTENED_TREE_MARGIN);
        return;
    }
    // The tree is remembered because by the time of removal TreeOf may already give a different
    // answer.
    native.layerTree = tree;
    native.layerLeaf = layerTrees[tree].insert(volume, &collider);
}

void PhysicsWorld::Impl::Untrack(WorldCollider& collider)
{
    Detail::Native& native = *collider.NativeData();
    if (!native.layerLeaf) return;
    layerTrees[native.layerTree].remove(native.layerLeaf);
    native.layerLeaf = nullptr;
}

// Numbers the trees layer by layer, with the kinds of a layer side by side. Track gets the kind
// back with tree % TREE_KINDS, and ForEachTree relies on the same layout.
int PhysicsWorld::Impl::TreeOf(const WorldCollider& collider)
{
    const int kind = collider.IsTrigger() ? (collider.Listened() ? LISTENED_TRIGGERS : QUIET_TRIGGERS)
                                          : (collider.Listened() ? LISTENED_OTHERS : QUIET_OTHERS);
    return collider.Layer() * TREE_KINDS + kind;
}

namespace {

// Tests each pair of colliders whose boxes meet, of which at least one is a trigger: the trigger's
// shape against the other collider (the older of two triggers), or the other's against a trigger
// without a convex shape.
struct TriggerPairCollector final : btDbvt::ICollide {
    std::vector<PhysicsWorld::Impl::Pair>* out;
    void Process(const btDbvtNode* na, const btDbvtNode* nb) override
    {
        auto* a = static_cast<WorldCollider*>(na->data);
        auto* b = static_cast<WorldCollider*>(nb->data);
        if (!a->IsTrigger() && !b->IsTrigger()) return;
        if (SameGroup(*a, *b)) return;
        // Afterwards a is a trigger, and of two triggers the one with the lower id. For triggers 7
        // and 4 the roles are swapped so that 4 tests, whichever order the trees delivered them
        // in; this keeps the result independent of tree layout.
        if (b->IsTrigger() && (!a->IsTrigger() || b->Id() < a->Id())) std::swap(a, b);
        // a is the trigger that tests.
        const Detail::Native& native = *a->NativeData();
        const Detail::Native& other = *b->NativeData();
        // Stays false when neither side can do the testing, so a mesh trigger against another
        // shape that is not convex reports no overlap.
        bool touching = false;
        if (native.convex)
            touching = Detail::Overlaps(native.convex, native.object->getWorldTransform(), *b);
        else if (native.mesh && other.convex)
            touching = Detail::Overlaps(other.convex, other.object->getWorldTransform(), *a);
        if (!touching) return;
        // The pair is stored with the lower id first, so the same two colliders give the same key
        // in each step and can be matched with the last one.
        if (a->Id() > b->Id()) std::swap(a, b);
        out->push_back({a->Id(), b->Id(), a->Ref().slot, b->Ref().slot, {}, {}});
    }
};

} // namespace

// Fills triggerPairs, unsorted, from the current layer trees; FindContacts sorts them.
void PhysicsWorld::Impl::GatherTriggerPairs()
{
    triggerPairs.clear();
    TriggerPairCollector collector;
    collector.out = &triggerPairs;
    auto walk = [&](btDbvt& a, const btDbvt& b) {
        if (b.m_root) a.collideTTpersistentStack(a.m_root, b.m_root, collector);
    };
    // Listened triggers meet every tree, quiet triggers only the listened non-triggers: each pair
    // with a trigger and a listened side is walked once, and two quiet colliders never.
    for (int i = 0; i < LAYERS; ++i) {
        btDbvt& listened = layerTrees[i * TREE_KINDS + LISTENED_TRIGGERS];
        btDbvt& quiet = layerTrees[i * TREE_KINDS + QUIET_TRIGGERS];
        // For two trees of listened triggers the condition j >= i avoids a second walk: layers 1
        // and 3 meet at i = 1, j = 3 and are skipped at i = 3, j = 1. With i == j the tree is
        // walked against itself, which covers pairs within one layer.
        if (listened.m_root)
            for (int j = 0; j < LAYERS; ++j)
                for (int kind = 0; kind < TREE_KINDS; ++kind)
                    if (kind != LISTENED_TRIGGERS || j >= i) walk(listened, layerTrees[j * TREE_KINDS + kind]);
        if (quiet.m_root)
            for (int j = 0; j < LAYERS; ++j) walk(quiet, layerTrees[j * TREE_KINDS + LISTENED_OTHERS]);
    }
}

// Sorts by the first id, then the second. Large lists use a radix sort over the bytes of a 64-bit
// key, whose order must agree with the comparison of Pair used for small lists and for the merge
// in FindContacts.
void PhysicsWorld::Impl::SortPairs(std::vector<Pair>& pairs)
{
    if (pairs.size() < 64) {
        std::sort(pairs.begin(), pairs.end());
        return;
    }
    // The first id fills the upper half, so it dominates: (1, 9) gives a smaller key than (2, 3).
    auto key = [](const Pair& p) { return (static_cast<std::uint64_t>(p.idA) << 32) | p.idB; };
    // Only the bytes in which keys differ need a pass.
    std::uint64_t differ = 0;
    const std::uint64_t first = key(pairs.front());
    // A bit ends up set if any key differs from the first one there. With all ids below 256, only
    // the lowest byte of each half can be set, so at most 2 of the 8 passes run.
    for (const Pair& p : pairs) differ |= key(p) ^ first;
    sortScratch.resize(pairs.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xFF) == 0) continue;
        // Counts are stored one place up, so the running sum turns them into start positions. For
        // the bytes 5, 5, 7 the counts are start[6] = 2 and start[8] = 1; after the sum, byte 5
        // starts at 0 and byte 7 at 2.
        std::size_t start[257] = {};
        for (const Pair& p : pairs) ++start[((key(p) >> shift) & 0xFF) + 1];
        for (int d = 0; d < 256; ++d) start[d + 1] += start[d];
        // Walking the pairs in their current order keeps equal bytes in sequence, which preserves
        // the order made by the passes over lower bytes.
        for (const Pair& p : pairs) sortScratch[start[(key(p) >> shift) & 0xFF]++] = p;
        // The result is back in pairs after each pass, so it does not matter how many passes are
        // skipped.
        pairs.swap(sortScratch);
    }
}

// Every non-empty tree of the layers in `mask`, whatever the kind of its colliders.
template <class Visit>
void PhysicsWorld::Impl::ForEachTree(std::uint32_t mask, Visit&& visit)
{
    // bits &= bits - 1 clears the lowest set bit, so the loop runs once per chosen layer: mask
    // 0b1010 visits layer 1, then layer 3.
    for (std::uint32_t bits = mask; bits != 0; bits &= bits - 1) {
        btDbvt* trees = &layerTrees[std::countr_zero(bits) * TREE_KINDS];
        for (int kind = 0; kind < TREE_KINDS; ++kind)
            if (trees[kind].m_root) visit(trees[kind]);
    }
}

// Replaces the candidates with the colliders whose leaf boxes meet the given box. Leaves are
// larger than their colliders, so a candidate is only a possibility and the caller has to run the
// exact test.
void PhysicsWorld::Impl::GatherBox(const btVector3& min, const btVector3& max, std::uint32_t mask)
{
    candidates.clear();
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    LayerCollector collector;
    collector.out = &candidates;
    ForEachTree(mask, [&](btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, volume, stack, collector); });
}

void PhysicsWorld::Impl::GatherRay(const btVector3& from, const btVector3& to, std::uint32_t mask)
{
    candidates.clear();
    btVector3 dir = to - from;
    btScalar length = dir.length();
    // A segment without length has no direction to divide by; the candidates stay empty.
    if (!(length > 0)) return;
    dir /= length;
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        // The tree test multiplies by the inverse direction. An axis the ray does not move along
        // gets a very large value in place of a division by zero, and the signs tell which side of
        // a box the ray enters first.
        inverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
        signs[i] = inverse[i] < 0;
    }
    btVector3 zero(0, 0, 0);
    LayerCollector collector;
    collector.out = &candidates;
    ForEachTree(mask, [&](btDbvt& tree) {
        // The direction is normalized, so the length of the segment is the limit along it. The two
        // zero vectors mean that boxes are not widened: the ray has no thickness.
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, zero, zero, stack, collector);
    });
}

// Shortens maxDistance to what can still matter from this origin. If the farthest corner of all
// collider boxes is 50 away, infinity becomes 51 and 10 stays 10.
float PhysicsWorld::Impl::Reach(const btVector3& origin, float maxDistance)
{
    // The extent of the colliders, which is all that queries see.
    btVector3 min(0, 0, 0), max(0, 0, 0);
    bool any = false;
    for (const btDbvt& tree : layerTrees) {
        if (!tree.m_root) continue;
        const btDbvtVolume& box = tree.m_root->volume;
        // The first box replaces the initial zeros instead of being merged with them, as merging
        // would stretch the extent to the world origin.
        if (!any) {
            min = box.Mins();
            max = box.Maxs();
            any = true;
        } else {
            min.setMin(box.Mins());
            max.setMax(box.Maxs());
        }
    }
    btScalar farthest = 0;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the corner: i = 5 (binary 101) takes max x, min y, max z.
        btVector3 corner(i & 1 ? max.x() : min.x(), i & 2 ? max.y() : min.y(), i & 4 ? max.z() : min.z());
        farthest = std::max(farthest, (corner - origin).length());
    }
    // The extra unit keeps a surface at the farthest corner from falling exactly on the end of the
    // path.
    return std::min(maxDistance, farthest + 1.0f);
}

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld()
{
    // Objects leave Bullet's world first and are destroyed afterwards. Both must happen while
    // _impl exists, because the deleter returns their memory to its pool.
    for (auto& slot : _slots)
        if (slot) Detach(*slot);
    _slots.clear();
}

Vector3 PhysicsWorld::Gravity() const { return FromBt(_impl->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity)
{
    // A gravity with NaN or infinity is ignored and the previous one stays in force.
    if (Finite(gravity)) _impl->world.setGravity(ToBt(gravity));
}

void PhysicsWorld::ObjectDeleter::operator()(WorldObject* object) const
{
    // The world is taken before the destructor runs, since the object cannot be asked afterwards.
    // The memory came from the pool, so it goes back there and is not deleted.
    PhysicsWorld& world = object->World();
    object->~WorldObject();
    world._impl->objects.Release(object);
}

template <class T, class... Args>
T& PhysicsWorld::Place(Args&&... args)
{
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    void* cell = _impl->objects.Allocate();
    T* object;
    try {
        // Slots are reused but ids keep counting up, so each object gets a new id even in an old
        // slot. The pair of both is what makes an ObjectRef reliable.
        object = new (cell) T(*this, slot, _nextId++, std::forward<Args>(args)...);
    } catch (...) {
        _impl->objects.Release(cell);
        throw;
    }
    _slots[slot].reset(object);
    ++_count;
    return *object;
}

WorldCollider& PhysicsWorld::CreateCollider(const ColliderShape& shape)
{
    return Place<WorldCollider>(shape);
}

WorldBody& PhysicsWorld::CreateBody()
{
    return Place<WorldBody>();
}

void PhysicsWorld::Destroy(WorldObject& object)
{
    if (object._world != this || Resolve(object.Ref()) != &object) return;
    std::uint32_t slot = object._slot;
    // Bullet's world and the layer trees hold plain pointers to the object, so it has to leave
    // them before its slot is cleared.
    Detach(object);
    _slots[slot].reset();
    _freeSlots.push_back(slot);
    --_count;
}

// Looks up a reference that may be stale. If the object in slot 4 with id 9 is destroyed and a new
// one takes the slot with id 10, then {4, 9} gives null while {4, 10} gives the new object.
WorldObject* PhysicsWorld::Resolve(ObjectRef ref) const
{
    if (ref.slot >= _slots.size()) return nullptr;
    WorldObject* object = _slots[ref.slot].get();
    return object && object->Id() == ref.id ? object : nullptr;
}

void PhysicsWorld::Attach(WorldObject& object)
{
    // Calling this for a disabled object, one already in the world, or one without a native object
    // does nothing, so callers need not track the state.
    if (!object._enabled || object._inWorld || !object._native->object) return;
    btCollisionObject* native = object._native->object.get();
    if (object._kind == WorldObject::Kind::Body) {
        _impl->world.addRigidBody(static_cast<btRigidBody*>(native), 0, -1); // group 0: a body (see the pair filter)
        if (!static_cast<WorldBody&>(object).IsKinematic()) {
            ++_impl->dynamicBodies;
            // Remembers that this body was counted, so that Detach lowers dynamicBodies exactly
            // when Attach raised it, even if the body has become kinematic in between.
            object._native->countedDynamic = true;
        }
    } else {
        auto& collider = static_cast<WorldCollider&>(object);
        if (Impl::Simulated(collider)) {
            // The layer bit is never 0, and that is how the pair filter tells a collider from a
            // body, which is added with group 0.
            _impl->world.addCollisionObject(native, static_cast<int>(1u << collider.Layer()), -1);
            object._native->inBullet = true;
        }
        // Each collider is tracked, including those kept out of Bullet's world, because queries
        // and trigger tests read only the layer trees.
        _impl->Track(collider);
    }
    object._inWorld = true;
}

void PhysicsWorld::Detach(WorldObject& object)
{
    if (!object._inWorld) return;
    btCollisionObject* native = object._native->object.get();
    if (object._kind == WorldObject::Kind::Body) {
        _impl->world.removeRigidBody(static_cast<btRigidBody*>(native));
        if (object._native->countedDynamic) --_impl->dynamicBodies;
        object._native->countedDynamic = false;
    } else {
        _impl->Untrack(static_cast<WorldCollider&>(object));
        // The stored flag decides and not Simulated, whose answer may have changed since the
        // collider was attached.
        if (object._native->inBullet) _impl->world.removeCollisionObject(native);
        object._native->inBullet = false;
    }
    object._inWorld = false;
}

void PhysicsWorld::Simulate(float dt)
{
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // With zero substeps Bullet advances exactly one step of length dt and carries no leftover
    // time over, so the caller's fixed step is the simulation step.
    _impl->world.stepSimulation(dt, 0, dt);
}

// Rebuilds both event lists for the current state; the events of the previous call are gone.
// Triggers get Enter, Stay and Exit, collisions get Enter alone.
void PhysicsWorld::FindContacts()
{
    Impl& impl = *_impl;
    _triggerEvents.clear();
    _collisionEvents.clear();

    auto live = [this](std::uint32_t slot, std::uint32_t id) {
        WorldObject* o = Resolve({slot, id});
        return o && o->Enabled();
    };
    // Trigger pairs are of colliders; a pair whose two sides are quiet now is forgotten without an event.
    auto listened = [this](const Impl::Pair& p) {
        // Both sides are used without a null check, so this may be called only after live has
        // accepted them, as the order of the condition below ensures.
        return static_cast<WorldCollider*>(Resolve({p.slotA, p.idA}))->Listened() ||
               static_cast<WorldCollider*>(Resolve({p.slotB, p.idB}))->Listened();
    };

    // Trigger pairs: every enabled trigger against what overlaps it now.
    impl.GatherTriggerPairs();
    auto& pairs = impl.triggerPairs;
    // The merge below needs both lists sorted the same way, and std::unique removes only
    // neighbouring duplicates.
    impl.SortPairs(pairs);
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

    auto emit = [](std::vector<ContactEvent>& events, ContactPhase phase, const Impl::Pair& p) {
        events.push_back({phase, {p.slotA, p.idA}, {p.slotB, p.idB}, p.point, p.normal});
    };
    auto& last = impl.lastTriggerPairs;
    std::size_t i = 0, j = 0;
    // Walks the old and the new list side by side. With (1,2), (1,5) before and (1,5), (3,4) now,
    // it emits Exit for (1,2), Stay for (1,5) and Enter for (3,4).
    while (i < last.size() || j < pairs.size()) {
        if (j == pairs.size() || (i < last.size() && last[i] < pairs[j])) {
            const auto& p = last[i++];
            // An Exit needs both sides to exist and be enabled still; a pair that ended because
            // one of them was destroyed or disabled ends silently.
            if (live(p.slotA, p.idA) && live(p.slotB, p.idB) && listened(p))
                emit(_triggerEvents, ContactPhase::Exit, p);
        } else if (i == last.size() || pairs[j] < last[i]) {
            emit(_triggerEvents, ContactPhase::Enter, pairs[j++]);
        } else {
            emit(_triggerEvents, ContactPhase::Stay, pairs[j]);
            ++i;
            ++j;
        }
    }
    // This step's pairs become the reference for the next one. Swapping keeps the memory of both
    // lists, and the old content is cleared at the next gather.
    std::swap(last, pairs);

    // Collision pairs from the simulation's contact manifolds.
    auto& contacts = impl.contactPairs;
    contacts.clear();
    int manifolds = impl.dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = impl.dispatcher.getManifoldByIndexInternal(m);
        int count = manifold->getNumContacts();
        if (count == 0) continue;
        // The contact with the smallest distance stands for the whole manifold; negative values
        // mean penetration. Of 0.004, -0.002 and 0.0005 the second is taken.
        const btManifoldPoint* deepest = &manifold->getContactPoint(0);
        for (int c = 1; c < count; ++c)
            if (manifold->getContactPoint(c).getDistance() < deepest->getDistance())
                deepest = &manifold->getContactPoint(c);
        // Bullet keeps contact points while there is still a small gap, so a manifold alone does
        // not prove a touch.
        if (deepest->getDistance() > CONTACT_SLOP) continue;
        WorldObject* a = OwnerOf(manifold->getBody0());
        WorldObject* b = OwnerOf(manifold->getBody1());
        if (!a || !b) continue;
        // The manifold's normal points from body1 to body0; events want it from b to a.
        Vector3 normal = FromBt(deepest->m_normalWorldOnB);
        // With id 9 as body0 and id 4 as body1 the normal points from 4 to 9. After the swap a is
        // 4 and b is 9, so it must be flipped to point from b to a again.
        if (a->Id() > b->Id()) {
            std::swap(a, b);
            normal = -normal;
        }
        contacts.push_back({a->Id(), b->Id(), a->_slot, b->_slot, FromBt(deepest->getPositionWorldOnB()), normal});
    }
    impl.SortPairs(contacts);
    // Two objects can share more than one manifold; one event per pair is enough.
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    auto& lastContacts = impl.lastContactPairs;
    // The index is left over from the trigger merge and has to start again for the contact lists.
    i = 0;
    for (const auto& p : contacts) {
        while (i < lastContacts.size() && lastContacts[i] < p) ++i;
        // A pair that was already touching in the last step gives no event. Pairs that have ended
        // are passed over as well, but touching again later counts as a new Enter.
        if (i < lastContacts.size() && lastContacts[i] == p) continue;
        emit(_collisionEvents, ContactPhase::Enter, p);
    }
    std::swap(lastContacts, contacts);
}

// --- Queries ---

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                           QueryTriggerInteraction triggers, WorldHit& hit)
{
    Sweep s;
    if (!MakeSweep(*_impl, origin, direction, maxDistance, mask, s)) return false;
    // An explicit setting of the call wins; the world's own flag matters only for UseGlobal.
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    // The mask becomes unsigned so that bit 31 is an ordinary layer bit and -1 selects all 32
    // layers.
    CollectRay(*_impl, s, static_cast<std::uint32_t>(mask), hitTriggers);
    return First(_impl->hits, hit);
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                             QueryTriggerInteraction triggers, std::span<WorldHit> hits)
{
    Sweep s;
    // An empty buffer returns at once, so this form cannot be used to count hits.
    if (hits.empty() || !MakeSweep(*_impl, origin, direction, maxDistance, mask, s)) return 0;
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    CollectRay(*_impl, s, static_cast<std::uint32_t>(mask), hitTriggers);
    return CopySorted(_impl->hits, hits);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                              QueryTriggerInteraction triggers, WorldHit& hit)
{
    Sweep s;
    // Written as a negation so that a NaN radius is refused along with zero and negative ones.
    if (!(radius > 0) || !std::isfinite(radius) || !MakeSweep(*_impl, origin, direction, maxDistance, mask, s))
        return false;
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    btSphereShape sphere(radius);
    // A sphere looks the same however it is turned, so the identity rotation serves.
    CollectCast(*_impl, sphere, btQuaternion::getIdentity(), s, static_cast<std::uint32_t>(mask), hitTriggers);
    return First(_impl->hits, hit);
}

int PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                                QueryTriggerInteraction triggers, std::span<WorldHit> hits)
{
    Sweep s;
    if (hits.empty() || !(radius > 0) || !std::isfinite(radius) ||
        !MakeSweep(*_impl, origin, direction, maxDistance, mask, s))
        return 0;
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    btSphereShape sphere(radius);
    CollectCast(*_impl, sphere, btQuaternion::getIdentity(), s, static_cast<std::uint32_t>(mask), hitTriggers);
    return CopySorted(_impl->hits, hits);
}

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                           float maxDistance, int mask, QueryTriggerInteraction triggers, WorldHit& hit)
{
    Sweep s;
    // The extents and the orientation are checked before MakeBox and Orientation use them, as
    // neither of those checks its input.
    if (!ValidExtents(halfExtents) || !Finite(orientation) ||
        !MakeSweep(*_impl, center, direction, maxDistance, mask, s))
        return false;
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    btBoxShape box = MakeBox(halfExtents);
    CollectCast(*_impl, box, Orientation(orientation), s, static_cast<std::uint32_t>(mask), hitTriggers);
    return First(_impl->hits, hit);
}

int PhysicsWorld::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                             float maxDistance, int mask, QueryTriggerInteraction triggers, std::span<WorldHit> hits)
{
    Sweep s;
    if (hits.empty() || !ValidExtents(halfExtents) || !Finite(orientation) ||
        !MakeSweep(*_impl, center, direction, maxDistance, mask, s))
        return 0;
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    btBoxShape box = MakeBox(halfExtents);
    CollectCast(*_impl, box, Orientation(orientation), s, static_cast<std::uint32_t>(mask), hitTriggers);
    return CopySorted(_impl->hits, hits);
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction triggers)
{
    if (mask == 0 || !Finite(center) || !(radius > 0) || !std::isfinite(radius)) return false;
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    btSphereShape sphere(radius);
    // The last argument stops the search at the first overlap, which makes this cheaper than
    // OverlapSphere when only a yes or no is needed.
    CollectOverlap(*_impl, sphere, btTransform(btMatrix3x3::getIdentity(), ToBt(center)),
                   static_cast<std::uint32_t>(mask), hitTriggers, true);
    return !_impl->found.empty();
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, int mask, QueryTriggerInteraction triggers,
                                std::span<WorldCollider*> results)
{
    if (results.empty() || mask == 0 || !Finite(center) || !(radius > 0) || !std::isfinite(radius)) return 0;
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    btSphereShape sphere(radius);
    CollectOverlap(*_impl, sphere, btTransform(btMatrix3x3::getIdentity(), ToBt(center)),
                   static_cast<std::uint32_t>(mask), hitTriggers, false);
    // The count is limited to the buffer's size, so a result equal to that size may mean that more
    // colliders overlapped.
    return CopySorted(_impl->found, results);
}

int PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int mask,
                             QueryTriggerInteraction triggers, std::span<WorldCollider*> results)
{
    if (results.empty() || mask == 0 || !Finite(center) || !ValidExtents(halfExtents) || !Finite(orientation))
        return 0;
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    btBoxShape box = MakeBox(halfExtents);
    // Unlike the casts, an overlap has no path, so the box is placed once at the center and
    // nothing is clipped by Reach.
    CollectOverlap(*_impl, box, btTransform(Orientation(orientation), ToBt(center)),
                   static_cast<std::uint32_t>(mask), hitTriggers, false);
    return CopySorted(_impl->found, results);
}

} // namespace Engine::Physics
