#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Core::Player {

// Answers the jump request of a grounded hero on walkable ground with the launch speed of its jump
// height, then raises JumpAction. Gravity and the motion are the movement behaviours' work.
class JumpBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnJumpRequest();

    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _groundNormal;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _verticalVelocity;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _jumpForce;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _slopeAngleLimit;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isGrounded;
    std::shared_ptr<Corvel::Elements::IEvent<>> _jumpRequest;
    std::shared_ptr<Corvel::Elements::IEvent<>> _jumpAction;
};

} // namespace Game::Core::Player
