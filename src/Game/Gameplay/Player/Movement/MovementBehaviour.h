#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Core::Player {

// Turns the wanted direction into the hero's horizontal velocity: full speed at once on the
// ground, ramping by the air acceleration in the air, sliding down ground steeper than the slope
// limit, braking without input. Does nothing on an entity that lacks one of its values.
// Data: "sensitiveX", "sensitiveZ", "jumpingSensitiveZ", "slideAcceleration".
class MovementBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    static void Register(Engine::TypeBuilder<MovementBehaviour> type);

private:
    template <class T>
    using Var = std::shared_ptr<Corvel::Elements::IReactiveVariable<T>>;

    float _sensitiveX = 1.0f;
    float _sensitiveZ = 0.95f;
    float _jumpingSensitiveZ = 0.95f;
    float _slideAcceleration = 5.0f;

    Var<Engine::Vector3> _moveDirection;
    Var<bool> _isGrounded;
    Var<Engine::Vector3> _groundNormal;
    Var<float> _slopeAngleLimit;
    Var<Engine::Vector3> _lateralVelocity;
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canMove;
    Var<float> _maxSpeed;
    Var<float> _airAcceleration;
    Var<float> _deceleration;
    bool _ready = false;
};

} // namespace Game::Core::Player
