#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Core::Player {

// Pulls the hero down, and keeps it pressed to the ground (ENTER_GROUND_GRAVITY) once it stands.
// Takes its values at the first update.
class GravityBehaviour : public virtual Corvel::Entities::IEntityUpdate {
public:
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isGrounded;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _verticalVelocity;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _gravityMultiplier;
    bool _taken = false;
};

} // namespace Game::Core::Player
