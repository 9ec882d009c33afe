/*
 * Offers the hero's ground contact as an entity value. The contact is that of the controller's
 * last move, so a reading taken before the next move still describes the previous one.
 */
#pragma once

#include <memory>

#include "Engine/Physics/CharacterController.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Core::Player {

// IsGrounded follows the character controller's ground contact of its last move.
class IsGroundedBehaviour : public virtual Corvel::Entities::IEntityInit,
                            public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isGrounded;
    // Shared ownership keeps the controller alive for as long as this pointer holds it.
    std::shared_ptr<Engine::Physics::CharacterController> _characterController;
};

} // namespace Game::Core::Player
