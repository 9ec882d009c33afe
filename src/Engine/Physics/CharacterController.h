#pragma once

#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/CharacterMotion.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ControllerColliderHit.h"

namespace Engine::Physics {

// Moves a character's capsule with collide-and-slide and reports its ground contact. Move starts
// from the transform's position, so a teleport is a plain position change (or disable, set,
// enable). It is a collider of its object: queries and triggers see the capsule.
class CharacterController : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; ShapeChanged(); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; ShapeChanged(); }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; ShapeChanged(); }
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float offset) { _stepOffset = offset; }
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width) { _skinWidth = width; }

    // Moves by `motion` against non-trigger colliders and returns the CollisionFlags of the move.
    // Each contact raises OnControllerColliderHit, in the order met; the ground contact of a
    // downward move comes last. A disabled controller, or a Move from inside its own hit
    // callback, does not move and returns CollisionNone.
    int Move(Vector3 motion);
    // Whether the last move touched ground.
    bool IsGrounded() const { return (_flags & CollisionBelow) != 0; }
    int Flags() const { return _flags; }

    Signal<const ControllerColliderHit&> OnControllerColliderHit;

    static void Register(Engine::TypeBuilder<CharacterController> type);

protected:
    ColliderShape MakeShape() const override { return ColliderShape::Capsule(_center, _radius, _height, 1); }

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _slopeLimit = 45.0f;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.08f;
    int _flags = CollisionNone;
    bool _moving = false;
    std::vector<CharacterContact> _contacts;
    std::vector<ControllerColliderHit> _hits;
};

} // namespace Engine::Physics
