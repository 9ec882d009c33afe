/*
 * Describes a capsule by centre, radius, full height and axis. The setters store the value before
 * calling ShapeChanged, because that call reads the fields back through MakeShape.
 */
#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Collider.h"

namespace Engine::Physics {

class CapsuleCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; ShapeChanged(); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; ShapeChanged(); }
    // Full height, caps included.
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; ShapeChanged(); }
    // The axis: 0 x, 1 y, 2 z.
    int Direction() const { return _direction; }
    void SetDirection(int direction) { _direction = direction; ShapeChanged(); }

    static void Register(Engine::TypeBuilder<CapsuleCollider> type);

protected:
    ColliderShape MakeShape() const override
    {
        return ColliderShape::Capsule(_center, _radius, _height, _direction);
    }

private:
    Vector3 _center;
    float _radius = 0.5f;
    // With the default radius of 0.5 the two caps take 1.0 of this height, leaving a straight
    // middle part of 1.0.
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace Engine::Physics
