#pragma once

// Bullet types behind the world's objects; included only by the physics sources.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ColliderShape.h"

namespace Engine::Physics::Detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// The Bullet side of one world object. The collision object's world transform is the shape's: the
// object's pose with the shape's centre applied.
struct Native {
    std::unique_ptr<btCollisionShape> shape;
    btConvexShape* convex = nullptr;      // box, sphere, capsule
    btBvhTriangleMeshShape* mesh = nullptr; // static mesh, scale baked into its vertices
    std::shared_ptr<const TriangleMesh> meshData;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
    std::unique_ptr<btCollisionObject> object; // a btRigidBody for bodies
    btVector3 centerOffset{0, 0, 0};          // scaled shape centre in the object's rotated frame
    btDbvtNode* layerLeaf = nullptr;          // a collider's leaf in a tree of its layer, while in the world
    int layerTree = 0;                        // that tree's index
    bool inBullet = false;                    // in Bullet's world (bodies, and what bodies bounce off)
};

// Builds the Bullet shape of `shape` under `scale` into `native` (replacing the previous one).
void BuildShape(Native& native, const ColliderShape& shape, Vector3 scale);

} // namespace Engine::Physics::Detail
