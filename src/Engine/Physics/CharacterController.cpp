#include "Engine/Physics/CharacterController.h"

#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsSystem.h"

namespace Engine::Physics {

int CharacterController::Move(Vector3 motion)
{
    auto system = _system.lock();
    if (!system || !_world || !IsActiveAndEnabled() || _moving) return CollisionNone;
    auto transform = Transform();
    // Its own colliders must be known as its own before it moves among them.
    if (system->_attachmentsDirty) system->ResolveAttachments();
    // Start where the transform is now, so code may place the character between moves.
    system->Sync(*this);
    CharacterMotion settings{_slopeLimit, _stepOffset, _skinWidth};
    _flags = system->World().MoveCharacter(*_world, motion, settings, _contacts);
    transform->SetPosition(_world->Position());
    // The world collider is where the transform now is: the next compare need not place it again.
    if (_index < system->_entries.size() && system->_entries[_index].collider == this)
        system->_poses[_index].position = transform->Position();

    // Handlers may move, destroy or re-enter: they get records that hold their colliders alive.
    auto self = std::static_pointer_cast<CharacterController>(weak_from_this().lock());
    _hits.clear();
    for (const CharacterContact& c : _contacts) {
        auto* collider = c.collider ? static_cast<Collider*>(c.collider->UserData()) : nullptr;
        if (!collider) continue;
        _hits.push_back({self, std::static_pointer_cast<Collider>(collider->weak_from_this().lock()), c.point,
                         c.normal, c.moveDirection, c.moveLength});
    }
    _moving = true;
    // The records hold this controller; cleared after, so it does not keep itself alive.
    try {
        for (const ControllerColliderHit& hit : _hits) OnControllerColliderHit(hit);
    } catch (...) {
        _hits.clear();
        _moving = false;
        throw;
    }
    _hits.clear();
    _moving = false;
    return _flags;
}

} // namespace Engine::Physics
