/*
 * Describes a box by its centre and full size. The setters store the value and then call
 * ShapeChanged, which rebuilds the world collider's shape through MakeShape, so the field must be
 * written first.
 */
#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Collider.h"

namespace Engine::Physics {

class BoxCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; ShapeChanged(); }
    // Full size in the object's local space.
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; ShapeChanged(); }

    static void Register(Engine::TypeBuilder<BoxCollider> type);

protected:
    ColliderShape MakeShape() const override { return ColliderShape::Box(_center, _size); }

private:
    Vector3 _center;
    Vector3 _size{1.0f, 1.0f, 1.0f};
};

} // namespace Engine::Physics
