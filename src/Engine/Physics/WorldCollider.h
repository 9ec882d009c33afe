#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Physics/WorldObject.h"

namespace Engine::Physics {

// A collider placed in a PhysicsWorld: what ray casts, sweeps, overlaps and triggers see.
class WorldCollider final : public WorldObject {
public:
    const ColliderShape& Shape() const { return _shape; }
    void SetShape(const ColliderShape& shape);

    // 0..31; the layer's bit is what a query's mask selects.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    // Whether anything listens to its trigger events (on by default). The trigger pass finds only
    // pairs with a listened side: a pair of quiet colliders is never tested, and a pair whose last
    // listened side turns quiet ends without an event. Queries see both alike.
    bool Listened() const { return _listened; }
    void SetListened(bool listened);

    // Whether rigid bodies bounce off it (a collider whose object has a body leaves that to the body).
    bool Solid() const { return _solid; }
    void SetSolid(bool solid);

    // The object's world pose; a pose with a non-finite value is ignored.
    void SetPose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::One());
    Vector3 Position() const { return _position; }
    Quaternion Rotation() const { return _rotation; }
    Vector3 Scale() const { return _scale; }

    // World-space axis-aligned box around the shape.
    void GetBounds(Vector3& min, Vector3& max) const;
    // The point of the shape nearest to `point`; the point itself when inside (meshes: nearest surface point).
    Vector3 ClosestPoint(Vector3 point) const;

private:
    friend class PhysicsWorld;
    WorldCollider(PhysicsWorld& world, std::uint32_t slot, std::uint32_t id, const ColliderShape& shape);
    void Rebuild();
    void Place();

    // Read at every step: in the first cache line, beside the object's own flags.
    int _layer = 0;
    bool _isTrigger = false;
    bool _solid = true;
    bool _listened = true;
    ColliderShape _shape;
    Vector3 _position;
    Quaternion _rotation = Quaternion::Identity();
    Vector3 _scale = Vector3::One();
};

} // namespace Engine::Physics
