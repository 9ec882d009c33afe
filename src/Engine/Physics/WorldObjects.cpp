/*
 * Turns ColliderShape descriptions into Bullet shapes and keeps the Bullet object behind each
 * collider and body in step with its settings. BuildShape fills the Native record, and both
 * Rebuild methods call it between Detach and Attach, so the shape is swapped only after the
 * detach. Poses are given for the object's pivot while Bullet holds the shape's centre:
 * MakeTransform adds the turned centre offset and WorldBody::Position takes it off again. A
 * collider that merely moves goes through Place, which reuses cached values while the rotation
 * stays the same.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Physics/Detail/WorldImpl.h"

namespace Engine::Physics {

using Detail::FromBt;
using Detail::ToBt;

namespace {

// Given to colliders and bodies alike; Bullet by default multiplies the two sides, so a contact
// gets 0.6 * 0.6 = 0.36.
constexpr btScalar FRICTION = 0.6f;
// The share of spin Bullet takes away per second: 10 rad/s is down to about 9.5 after one second
// without torque.
constexpr btScalar ANGULAR_DAMPING = 0.05f;
constexpr btScalar SLEEP_LINEAR = 0.1f;
constexpr btScalar SLEEP_ANGULAR = 0.1f;

float Size(float v)
{
    // Negative sizes count by magnitude, and NaN or infinity becomes 0 and then MIN_SIZE, so a
    // shape never gets a zero or non-finite extent.
    float a = std::isfinite(v) ? std::fabs(v) : 0.0f;
    return std::max(a, ColliderShape::MIN_SIZE);
}

float AbsScale(float s) { return std::isfinite(s) ? std::fabs(s) : 1.0f; }

// Compares bits, not rotations: q and -q turn alike but differ here, which merely costs Place a
// recomputation, while equal bits guarantee that the cached values fit.
bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof(Quaternion)) == 0; }

// `turnedOffset`, when given, receives the centre offset turned by the rotation.
btTransform MakeTransform(Vector3 position, Quaternion rotation, const btVector3& centerOffset,
                          btVector3* turnedOffset = nullptr)
{
    btQuaternion q = ToBt(Quaternion::Normalize(rotation));
    const btVector3 turned = quatRotate(q, centerOffset);
    if (turnedOffset) *turnedOffset = turned;
    btTransform t;
    t.setRotation(q);
    t.setOrigin(ToBt(position) + turned);
    return t;
}

} // namespace

void Detail::BuildShape(Native& native, const ColliderShape& shape, Vector3 scale)
{
    // Release runs from the user to the used: the object lets go of its shape, the mesh shape goes
    // before the index arrays it points to, and those go before the vectors they read.
    native.convex = nullptr;
    native.mesh = nullptr;
    if (native.object) native.object->setCollisionShape(nullptr);
    native.shape.reset();
    native.meshArrays.reset();
    native.meshVertices.clear();
    native.meshIndices.clear();
    native.meshData.reset();
    native.centerOffset = btVector3(0, 0, 0);
    // The cached offset and extent belong to the old shape; clearing this sends the next Place
    // down its full path.
    native.placedKnown = false;
    // These three have a local box symmetric about their origin, so a single extent vector
    // describes it; a mesh need not.
    native.centred = shape.type == ShapeType::Box || shape.type == ShapeType::Sphere || shape.type == ShapeType::Capsule;

    Vector3 s{AbsScale(scale.x), AbsScale(scale.y), AbsScale(scale.z)};
    switch (shape.type) {
    case ShapeType::Box: {
        btVector3 half(Size(shape.size.x * s.x) * 0.5f, Size(shape.size.y * s.y) * 0.5f,
                       Size(shape.size.z * s.z) * 0.5f);
        auto box = std::make_unique<btBoxShape>(half);
        // The margin rounds the edges inside the given size. A unit cube (half 0.5) gets 0.01, but
        // a plate 0.01 thick (half 0.005) gets 0.0025, so some core is always left.
        box->setMargin(std::min(btScalar(0.01), half[half.minAxis()] * 0.5f));
        native.convex = box.get();
        native.shape = std::move(box);
        break;
    }
    case ShapeType::Sphere: {
        // A sphere can't be stretched, so the largest axis wins: radius 0.5 under scale (1, 2, 3)
        // gives 1.5.
        float r = Size(shape.radius * std::max({s.x, s.y, s.z}));
        auto sphere = std::make_unique<btSphereShape>(r);
        native.convex = sphere.get();
        native.shape = std::move(sphere);
        break;
    }
    case ShapeType::Capsule: {
        // An unknown direction falls back to Y. Height follows the scale along the axis, and the
        // radius follows the larger of the other two.
        int axis = shape.direction >= 0 && shape.direction <= 2 ? shape.direction : 1;
        float axisScale = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
        float crossScale = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
        float r = Size(shape.radius * crossScale);
        float h = Size(shape.height * axisScale);
        // Height is measured tip to tip, while Bullet wants only the distance between the cap
        // centres: height 2 and radius 0.5 give 1. Height 1 and radius 1 would give -1, so it
        // becomes 0 and the capsule is a sphere.
        float between = std::max(h - 2.0f * r, 0.0f);
        std::unique_ptr<btCapsuleShape> capsule;
        if (axis == 0)
            capsule = std::make_unique<btCapsuleShapeX>(r, between);
        else if (axis == 2)
            capsule = std::make_unique<btCapsuleShapeZ>(r, between);
        else
            capsule = std::make_unique<btCapsuleShape>(r, between);
        native.convex = capsule.get();
        native.shape = std::move(capsule);
        break;
    }
    case ShapeType::Mesh: {
        if (shape.convex) {
            // The hull uses the vertices alone and ignores the indices. Passing false puts off the
            // bounds update for each point; recalcLocalAabb does it once at the end, after the
            // margin is set, because the box includes the margin.
            auto hull = std::make_unique<btConvexHullShape>();
            if (shape.mesh)
                for (Vector3 v : shape.mesh->vertices)
                    if (Detail::Finite(v)) hull->addPoint(btVector3(v.x * s.x, v.y * s.y, v.z * s.z), false);
            // With no usable point, convex stays null, which GetBounds, ClosestPoint and
            // WorldBody::Rebuild read as having no shape.
            if (hull->getNumPoints() == 0) {
                native.shape = std::make_unique<btEmptyShape>();
                return;
            }
            hull->setMargin(0);
            hull->recalcLocalAabb();
            native.convex = hull.get();
            native.shape = std::move(hull);
            return;
        }
        if (shape.mesh) {
            const TriangleMesh& m = *shape.mesh;
            auto vertexCount = static_cast<std::int64_t>(m.vertices.size());
            native.meshVertices.reserve(m.vertices.size() * 3);
            // Non-finite vertices are copied too, so the positions in this array still match the
            // mesh's indices.
            for (Vector3 v : m.vertices) {
                native.meshVertices.push_back(v.x * s.x);
                native.meshVertices.push_back(v.y * s.y);
                native.meshVertices.push_back(v.z * s.z);
            }
            // Triangles with an index out of range or a non-finite corner are left out.
            for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                bool valid = true;
                for (std::size_t k = 0; k < 3; ++k) {
                    std::int64_t index = m.indices[i + k];
                    // With 4 vertices, the triangle (0, 1, 4) is dropped because 4 is past the
                    // end. The range tests come first, so the vertex lookup never runs with a bad
                    // index.
                    if (index < 0 || index >= vertexCount || !Detail::Finite(m.vertices[index])) valid = false;
                }
                if (!valid) continue;
                for (std::size_t k = 0; k < 3; ++k) native.meshIndices.push_back(m.indices[i + k]);
            }
        }
        if (!native.meshIndices.empty()) {
            native.meshData = shape.mesh;
            // Bullet keeps pointers into these vectors instead of copying them, so they must not
            // be resized while the shape is alive.
            native.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(native.meshIndices.size() / 3), native.meshIndices.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(native.meshVertices.size() / 3),
                native.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
            auto mesh = std::make_unique<btBvhTriangleMeshShape>(native.meshArrays.get(), true);
            mesh->setMargin(0);
            native.mesh = mesh.get();
            native.shape = std::move(mesh);
        } else {
            native.shape = std::make_unique<btEmptyShape>();
        }
        return;
    }
    }
    // Only primitives and capsules get here; meshes have returned with a zero offset. The scale
    // keeps its sign, unlike in the sizes: centre x 1 under scale -2 moves to -2.
    native.centerOffset = ToBt(Vector3::Scale(shape.center, scale));
}

// --- WorldObject ---

WorldObject::WorldObject(PhysicsWorld& world, Kind kind, std::uint32_t slot, std::uint32_t id)
    : _world(&world), _native(new (world._impl->natives.Allocate()) Detail::Native()), _kind(kind), _slot(slot), _id(id)
{
}

WorldObject::~WorldObject()
{
    // The constructor built this with placement new in the pool's memory, so the destructor is
    // called by hand before the slot is given back.
    _native->~Native();
    _world->_impl->natives.Release(_native);
}

void WorldObject::SetEnabled(bool enabled)
{
    // A repeated value must not attach or detach twice. The flag is written first, so both calls
    // see the new state.
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (enabled)
        _world->Attach(*this);
    else
        _world->Detach(*this);
}

// --- WorldCollider ---

WorldCollider::WorldCollider(PhysicsWorld& world, std::uint32_t slot, std::uint32_t id, const ColliderShape& shape)
    : WorldObject(world, Kind::Collider, slot, id), _shape(shape)
{
    _native->MakeOwnObject();
    // Bullet stores a void pointer, so the cast fixes its type: colliders and bodies both go in as
    // WorldObject, and a reader must cast back to exactly that.
    _native->object->setUserPointer(static_cast<WorldObject*>(this));
    _native->object->setFriction(FRICTION);
    _native->object->setRestitution(0);
    Rebuild();
}

void WorldCollider::Rebuild()
{
    // BuildShape frees the shape the Bullet object is using, so the collider leaves the world
    // first and returns only when its shape, flags and transform are set.
    _world->Detach(*this);
    Detail::BuildShape(*_native, _shape, _scale);
    btCollisionObject& object = *_native->object;
    object.setCollisionShape(_native->shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // Colliders never move by the simulation: their boxes are updated when they are placed, and
    // the step leaves them alone.
    object.setActivationState(ISLAND_SLEEPING);
    Place();
    _world->Attach(*this);
}

void WorldCollider::Place()
{
    Detail::Native& native = *_native;
    btCollisionObject& object = native.OwnObject();
    // A pure move keeps the basis and the turned offset: position (5, 0, 0) with cached offset (0,
    // 1, 0) gives origin (5, 1, 0) without any quaternion work.
    const bool turned = !native.placedKnown || !SameBits(_rotation, native.placedRotation);
    if (!turned) {
        const btVector3 origin = ToBt(_position) + native.placedOffset;
        // Outside Bullet's world nothing reads the object's update count, so the origin alone is written.
        if (native.inBullet)
            object.setWorldTransform(btTransform(object.getWorldTransform().getBasis(), origin));
        else
            object.getWorldTransform().setOrigin(origin);
    } else {
        object.setWorldTransform(MakeTransform(_position, _rotation, native.centerOffset, &native.placedOffset));
        native.placedKnown = true;
        native.placedRotation = _rotation;
        if (native.centred) {
            // The box about a zero origin is -extent..extent exactly; about any origin Bullet
            // computes origin ∓ extent, which is what the tracking below does.
            btVector3 min, max;
            native.shape->getAabb(btTransform(object.getWorldTransform().getBasis()), min, max);
            native.placedExtent = max;
        }
    }
    // Outside the world there are no boxes to refresh; the transform and the cache are already up
    // to date.
    if (!_inWorld) return;
    if (native.inBullet) _world->_impl->UpdateAabb(object);
    if (native.centred) {
        const btVector3& origin = object.getWorldTransform().getOrigin();
        _world->_impl->Track(*this, origin - native.placedExtent, origin + native.placedExtent);
    } else {
        _world->_impl->Track(*this);
    }
}

void WorldCollider::SetShape(const ColliderShape& shape)
{
    _shape = shape;
    Rebuild();
}

void WorldCollider::SetLayer(int layer)
{
    // An invalid layer is ignored and the old one stays.
    if (layer < 0 || layer > 31 || layer == _layer) return;
    _layer = layer;
    if (!_inWorld) return;
    // The filter group is changed in place, without a rebuild: layer 3 becomes 8. The shift is
    // unsigned so that layer 31 can use the top bit.
    if (_native->inBullet) _native->object->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(1u << layer);
    _world->_impl->Track(*this);
}

void WorldCollider::SetTrigger(bool isTrigger)
{
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    Rebuild();
}

void WorldCollider::SetListened(bool listened)
{
    if (listened == _listened) return;
    _listened = listened;
    if (_inWorld) _world->_impl->Track(*this); // into the tree of its new kind
}

void WorldCollider::SetSolid(bool solid)
{
    if (solid == _solid) return;
    _solid = solid;
    // Re-adding refreshes the body pairs that the pair filter decided on.
    _world->Detach(*this);
    _world->Attach(*this);
}

void WorldCollider::SetPose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    // One bad value rejects the whole call, so position, rotation and scale always change
    // together.
    if (!Detail::Finite(position) || !Detail::Finite(rotation) || !Detail::Finite(scale)) return;
    // Scale is baked into the Bullet shape's dimensions, so any change to it needs a rebuild,
    // while a move or turn needs only Place.
    bool rescale = scale.x != _scale.x || scale.y != _scale.y || scale.z != _scale.z;
    _position = position;
    _rotation = rotation;
    _scale = scale;
    if (rescale)
        Rebuild();
    else
        Place();
}

void WorldCollider::GetBounds(Vector3& min, Vector3& max) const
{
    btVector3 mn, mx;
    const btCollisionObject& object = *_native->object;
    // An empty shape has no box to ask for; its bounds shrink to a point at the object's position.
    if (!_native->convex && !_native->mesh) {
        min = max = _position;
        return;
    }
    object.getCollisionShape()->getAabb(object.getWorldTransform(), mn, mx);
    min = FromBt(mn);
    max = FromBt(mx);
}

namespace {

// Closest point of a triangle to p (real-time collision detection, Ericson 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c)
{
    // Regions are tried in turn, corners and edges before the face, and each test relies on the
    // earlier ones having failed.
    btVector3 ab = b - a, ac = c - a, ap = p - a;
    btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    btVector3 bp = p - b;
    btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    btScalar vc = d1 * d4 - d3 * d2;
    // For a (0,0,0), b (1,0,0), c (0,1,0) and p (0.5,-1,0): d1 = 0.5, d3 = -0.5 and vc = -1, so
    // the answer lies on ab at 0.5 / 1, which is (0.5,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    btVector3 cp = p - c;
    btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Here p projects inside the triangle and va, vb, vc are its unscaled barycentric weights. In
    // the same triangle p (0.25,0.25,1) gives 0.5, 0.25, 0.25 and the point (0.25,0.25,0).
    btScalar denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Keeps the nearest point over all triangles it is handed, comparing squared distances. The point
// must be in the mesh's local space, and an untouched bestDistance means that no triangle came.
struct ClosestTriangle final : btTriangleCallback {
    btVector3 point;
    btVector3 best;
    btScalar bestDistance = BT_LARGE_FLOAT;
    void processTriangle(btVector3* t, int, int) override
    {
        btVector3 q = ClosestOnTriangle(point, t[0], t[1], t[2]);
        btScalar d = (q - point).length2();
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
};

} // namespace

Vector3 WorldCollider::ClosestPoint(Vector3 point) const
{
    if (!Detail::Finite(point)) return point;
    const btTransform& transform = _native->object->getWorldTransform();
    if (_native->convex) {
        // A sphere of radius 0 stands for the point. Zero or negative distance means touching or
        // inside, and then, as when the solver has no answer, the point itself is returned.
        btSphereShape probe(0);
        btTransform at = btTransform::getIdentity();
        at.setOrigin(ToBt(point));
        btScalar distance;
        btVector3 onShape, normal;
        if (!Detail::ClosestPoints(&probe, at, _native->convex, transform, distance, onShape, normal) || distance <= 0)
            return point;
        return FromBt(onShape);
    }
    if (_native->mesh) {
        ClosestTriangle callback;
        // Scale is already in the vertices, so this transform only turns and moves, and the
        // nearest local point is also the nearest in the world. The huge box makes the walk visit
        // every triangle.
        callback.point = transform.inverse() * ToBt(point);
        btVector3 big(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        _native->mesh->processAllTriangles(&callback, -big, big);
        if (callback.bestDistance < BT_LARGE_FLOAT) return FromBt(transform * callback.best);
    }
    return _position;
}

// --- WorldBody ---

WorldBody::WorldBody(PhysicsWorld& world, std::uint32_t slot, std::uint32_t id)
    : WorldObject(world, Kind::Body, slot, id)
{
    Rebuild();
}

void WorldBody::Rebuild()
{
    btTransform transform = btTransform::getIdentity();
    btVector3 velocity(0, 0, 0), angular(0, 0, 0);
    // Must be read before BuildShape overwrites it; the pivot is worked out from it further down.
    btVector3 oldOffset = _native->centerOffset;
    if (_native->object) {
        auto& old = static_cast<btRigidBody&>(*_native->object);
        transform = old.getWorldTransform();
        velocity = old.getLinearVelocity();
        angular = old.getAngularVelocity();
    }
    _world->Detach(*this);
    _native->object.reset();
    // A body's shape is convex: a mesh leaves it without one.
    ColliderShape none = ColliderShape::Mesh(nullptr);
    Detail::BuildShape(*_native, _shape && _shape->type != ShapeType::Mesh ? *_shape : none, _scale);

    // Used as it stands by a body without a shape, which can then still spin; in Bullet a zero
    // inertia would block rotation.
    btVector3 inertia(1, 1, 1);
    if (_native->convex) _native->convex->calculateLocalInertia(1, inertia);
    // Bullet takes mass 0 as not moved by forces, which a kinematic body needs. With no motion
    // state, poses are read from the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(_kinematic ? 0 : 1, nullptr, _native->shape.get(),
                                                  _kinematic ? btVector3(0, 0, 0) : inertia);
    info.m_friction = FRICTION;
    info.m_restitution = 0;
    info.m_angularDamping = ANGULAR_DAMPING;
    info.m_linearSleepingThreshold = SLEEP_LINEAR;
    info.m_angularSleepingThreshold = SLEEP_ANGULAR;
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(static_cast<WorldObject*>(this));
    // Keep the object's pose when the centre moves.
    btVector3 pivot = transform.getOrigin() - quatRotate(transform.getRotation(), oldOffset);
    transform.setOrigin(pivot + quatRotate(transform.getRotation(), _native->centerOffset));
    body->setWorldTransform(transform);
    // Matching both transforms keeps the rebuild from looking like a movement, from which a
    // kinematic body's velocity would be derived.
    body->setInterpolationWorldTransform(transform);
    if (_kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Only a dynamic body takes over the old velocities; turning kinematic drops them.
        body->setLinearVelocity(velocity);
        body->setAngularVelocity(angular);
    }
    _native->object = std::move(body);
    _world->Attach(*this);
}

void WorldBody::SetShape(const std::optional<ColliderShape>& shape, Vector3 scale)
{
    _shape = shape;
    // A non-finite scale leaves the old one in force, but the new shape is still applied.
    if (Detail::Finite(scale)) _scale = scale;
    Rebuild();
}

void WorldBody::SetKinematic(bool kinematic)
{
    if (kinematic == _kinematic) return;
    _kinematic = kinematic;
    // Mass and inertia are set when the Bullet body is constructed, so switching builds a new one.
    Rebuild();
}

void WorldBody::SetPose(Vector3 position, Quaternion rotation)
{
    if (!Detail::Finite(position) || !Detail::Finite(rotation)) return;
    auto& body = static_cast<btRigidBody&>(*_native->object);
    btTransform t = MakeTransform(position, rotation, _native->centerOffset);
    body.setWorldTransform(t);
    // A kinematic body's velocity comes from the last two poses; a dynamic one is placed outright.
    if (!_kinematic) body.setInterpolationWorldTransform(t);
    if (_inWorld) _world->_impl->UpdateAabb(body);
}

Vector3 WorldBody::Position() const
{
    const btTransform& t = _native->object->getWorldTransform();
    // Undoes MakeTransform: offset (0, 1, 0) turned 90 degrees about Z is (-1, 0, 0), so origin
    // (2, 0, 0) gives position (3, 0, 0).
    return FromBt(t.getOrigin() - quatRotate(t.getRotation(), _native->centerOffset));
}

Quaternion WorldBody::Rotation() const { return FromBt(_native->object->getWorldTransform().getRotation()); }

Vector3 WorldBody::Velocity() const
{
    return FromBt(static_cast<const btRigidBody&>(*_native->object).getLinearVelocity());
}

void WorldBody::SetVelocity(Vector3 velocity)
{
    if (!Detail::Finite(velocity)) return;
    auto& body = static_cast<btRigidBody&>(*_native->object);
    body.setLinearVelocity(ToBt(velocity));
    // Bullet doesn't wake a body when its velocity is set, so a sleeping one would stay put
    // without this.
    if (!_kinematic) body.activate(true);
}

Vector3 WorldBody::AngularVelocity() const
{
    return FromBt(static_cast<const btRigidBody&>(*_native->object).getAngularVelocity());
}

void WorldBody::SetAngularVelocity(Vector3 angularVelocity)
{
    if (!Detail::Finite(angularVelocity)) return;
    auto& body = static_cast<btRigidBody&>(*_native->object);
    body.setAngularVelocity(ToBt(angularVelocity));
    if (!_kinematic) body.activate(true);
}

void WorldBody::AddForce(Vector3 velocityChange)
{
    if (_kinematic) return;
    // Going through SetVelocity adds the wake-up and the finite check on the sum; if the sum isn't
    // finite, the old velocity stays.
    SetVelocity(Velocity() + velocityChange);
}

void WorldBody::AddTorque(Vector3 angularVelocityChange)
{
    if (_kinematic) return;
    SetAngularVelocity(AngularVelocity() + angularVelocityChange);
}

// A body that Bullet merely considers ready to sleep still counts as awake.
bool WorldBody::IsSleeping() const { return _native->object->getActivationState() == ISLAND_SLEEPING; }

void WorldBody::WakeUp()
{
    if (!_kinematic) _native->object->activate(true);
}

} // namespace Engine::Physics
