#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Core::Player {

// IsMoving follows whether the lateral velocity is non-zero, on each of its changes. The
// subscription lasts for the entity's life.
class IsMovingBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    ~IsMovingBehaviour() override;
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnLateralVelocityChanged(Engine::Vector3 velocity);

    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _lateralVelocity;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isMoving;
};

} // namespace Game::Core::Player
