#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine::Physics {

class Collider;
class PhysicsSystem;
class WorldBody;

// The physics body of a scene object. Its shape is the first enabled, non-trigger collider on its
// own object (none: it falls but touches nothing). A dynamic body moves its transform after each
// fixed step; a kinematic one follows its transform and pushes dynamic bodies. Mass is 1 and
// ignored: forces and torques are velocity changes. Gravity is Physics::Gravity().
class Rigidbody : public Engine::Component {
public:
    ~Rigidbody() override;

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);
    // Velocity changes, mass ignored; no effect on a kinematic body.
    void AddForce(Vector3 velocityChange);
    void AddTorque(Vector3 angularVelocityChange);

    // A dynamic body at rest for a while sleeps until a force, a new velocity or WakeUp.
    bool IsSleeping() const;
    void WakeUp();

    WorldBody* WorldObject() const { return _body; }

    static void Register(Engine::TypeBuilder<Rigidbody> type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    std::weak_ptr<PhysicsSystem> _system;
    WorldBody* _body = nullptr;
    std::size_t _index = 0;
    bool _isKinematic = false;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    Collider* _shapeCollider = nullptr;
    std::uint32_t _shapeVersion = 0;
    bool _shapeDirty = true;
    Vector3 _shapeScale;
    Vector3 _writtenPosition; // the pose this body last gave its transform, to see moves by code
    Quaternion _writtenRotation;
};

} // namespace Engine::Physics
