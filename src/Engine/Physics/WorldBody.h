#pragma once

#include <optional>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Physics/WorldObject.h"

namespace Engine::Physics {

// A rigid body simulated by a PhysicsWorld. Its shape is a copy of its object's collider; queries never
// see a body, only colliders. Mass is 1: forces and torques are added as velocity changes.
class WorldBody final : public WorldObject {
public:
    // No shape: the body still falls but touches nothing.
    void SetShape(const std::optional<ColliderShape>& shape, Vector3 scale = Vector3::One());

    // Kinematic bodies follow SetPose and push dynamic ones; dynamic bodies are moved by the simulation.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    void SetPose(Vector3 position, Quaternion rotation);
    Vector3 Position() const;
    Quaternion Rotation() const;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);
    // Velocity changes, mass ignored; they wake a sleeping body.
    void AddForce(Vector3 velocityChange);
    void AddTorque(Vector3 angularVelocityChange);

    // A dynamic body at rest for a while stops being simulated until something wakes it.
    bool IsSleeping() const;
    void WakeUp();

private:
    friend class PhysicsWorld;
    WorldBody(PhysicsWorld& world, std::uint32_t slot, std::uint32_t id);
    void Rebuild();

    std::optional<ColliderShape> _shape;
    Vector3 _scale = Vector3::One();
    bool _kinematic = false;
};

} // namespace Engine::Physics
