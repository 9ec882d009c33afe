/*
 * A sphere kept as a centre and a radius, which MakeShape packs into a ColliderShape on request;
 * each setter stores its value first and then calls ShapeChanged to report it.
 */
#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Collider.h"

namespace Engine::Physics {

class SphereCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; ShapeChanged(); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; ShapeChanged(); }

    static void Register(Engine::TypeBuilder<SphereCollider> type);

protected:
    ColliderShape MakeShape() const override { return ColliderShape::Sphere(_center, _radius); }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

} // namespace Engine::Physics
