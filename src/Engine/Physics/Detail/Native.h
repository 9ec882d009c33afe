#pragma once

// Bullet types behind the world's objects; included only by the physics sources.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <new>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ColliderShape.h"

namespace Engine::Physics::Detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// Frees a collision object: one made in its Native's own storage in place, any other one by delete.
struct CollisionObjectDeleter {
    bool inPlace = false;
    CollisionObjectDeleter() = default;
    explicit CollisionObjectDeleter(bool madeInPlace) : inPlace(madeInPlace) {}
    template <class T>
    CollisionObjectDeleter(std::default_delete<T>) // a body made by make_unique
    {
    }
    void operator()(btCollisionObject* object) const
    {
        if (inPlace)
            object->~btCollisionObject();
        else
            delete object;
    }
};

// The Bullet side of one world object. The collision object's world transform is the shape's: the
// object's pose with the shape's centre applied. A collider's collision object lives inside (a
// body's is a rigid body of its own).
// A collider's placement reads and writes the first cache line and the origin of its collision
// object only: the last placed rotation, whose basis the object holds, the centre offset and the
// half size of the shape's box turned by it. A crowd walks without turning, so most placements
// only move the origin, and the box with it.
struct Native {
    Quaternion placedRotation;
    btVector3 placedOffset{0, 0, 0};
    btVector3 placedExtent{0, 0, 0};  // the shape's box is its centre ± this, when `centred`
    btDbvtNode* layerLeaf = nullptr;  // a collider's leaf in a tree of its layer, while in the world
    int layerTree = 0;                // that tree's index
    bool inBullet = false;            // in Bullet's world (bodies, and what bodies bounce off)
    bool placedKnown = false;
    bool centred = false;             // box, sphere, capsule: a box about the origin, sized by the basis
    bool countedDynamic = false;      // a body counted in the world's dynamic bodies while attached
    alignas(64) unsigned char ownObject[sizeof(btCollisionObject)];
    std::unique_ptr<btCollisionObject, CollisionObjectDeleter> object; // a btRigidBody for bodies
    btConvexShape* convex = nullptr;        // box, sphere, capsule
    btBvhTriangleMeshShape* mesh = nullptr; // static mesh, scale baked into its vertices
    btVector3 centerOffset{0, 0, 0};        // scaled shape centre in the object's rotated frame
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const TriangleMesh> meshData;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;

    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native() { object.reset(); } // before the shape and mesh it points to

    // A collider's collision object, made by MakeOwnObject (read without the pointer's line).
    btCollisionObject& OwnObject() { return *std::launder(reinterpret_cast<btCollisionObject*>(ownObject)); }

    // Makes the collider's collision object in the storage above.
    btCollisionObject& MakeOwnObject()
    {
        object.reset();
        placedKnown = false;
        object = std::unique_ptr<btCollisionObject, CollisionObjectDeleter>(new (ownObject) btCollisionObject(),
                                                                            CollisionObjectDeleter(true));
        return *object;
    }
};

// Builds the Bullet shape of `shape` under `scale` into `native` (replacing the previous one).
void BuildShape(Native& native, const ColliderShape& shape, Vector3 scale);

} // namespace Engine::Physics::Detail
