#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/ColliderShape.h"

namespace Engine::Physics {

class PhysicsSystem;
class Rigidbody;
class WorldCollider;

// The collision shape of a scene object, on the object's layer. It is in the physics world while
// it is enabled on an active object; its pose follows the object's transform at every fixed step
// (and at once when enabled, moved by its character controller, or on Physics::SyncTransforms).
// Colliders below a Rigidbody (on its object or its children) move with that body; colliders
// below one body or one character controller never touch each other.
class Collider : public Engine::Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // World-space box around the shape; centred on the object when the collider is not in the world.
    Engine::Bounds Bounds() const;
    // The point of the collider nearest to `position` (the position itself when inside).
    Vector3 ClosestPoint(Vector3 position) const;
    // The Rigidbody this collider moves with, or null.
    std::shared_ptr<Rigidbody> AttachedRigidbody() const;

    // Raised in the fixed phase for the collider of each side of a pair, with the other collider.
    Signal<const std::shared_ptr<Collider>&> OnTriggerEnter;
    Signal<const std::shared_ptr<Collider>&> OnTriggerStay;
    Signal<const std::shared_ptr<Collider>&> OnTriggerExit;
    Signal<const Collision&> OnCollisionEnter;

    // The world-side collider (null while not in the world); for the physics sources.
    WorldCollider* WorldObject() const { return _world; }

    static void Register(Engine::TypeBuilder<Collider> type);

protected:
    virtual ColliderShape MakeShape() const = 0;
    // Subclasses call it when a shape setting changes.
    void ShapeChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool _isTrigger = false;

private:
    friend class PhysicsSystem;
    friend class CharacterController;

    void Leave();

    std::weak_ptr<PhysicsSystem> _system;
    WorldCollider* _world = nullptr;
    std::size_t _index = 0;       // place in the system's list
    Rigidbody* _attached = nullptr; // resolved by the system
    std::uint32_t _shapeVersion = 0;
};

} // namespace Engine::Physics
