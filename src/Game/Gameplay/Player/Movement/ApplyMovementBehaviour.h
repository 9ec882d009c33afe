/*
 * Joins two separately computed speeds into one controller move per update. Init fetches the
 * shared values from the entity and has to run before OnUpdate, which does nothing while one of
 * them is missing.
 */
#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"
#include "Engine/Physics/CharacterController.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Core::Player {

// Moves the character controller by this frame's displacement (Velocity) of the lateral and
// vertical speeds.
class ApplyMovementBehaviour : public virtual Corvel::Entities::IEntityInit,
                               public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _lateralVelocity;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _verticalVelocity;
    // Holds a distance for one frame, not a speed: 5 per second over 0.02 seconds is 0.1.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _velocity;
    std::shared_ptr<Engine::Physics::CharacterController> _characterController;
};

} // namespace Game::Core::Player
