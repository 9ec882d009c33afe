#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// Eases the hero's top speed toward the run speed while it runs or is airborne, and back to the
// walking speed otherwise; leaves it alone while aiming (the aim owns it then).
// Data: "runSpeed", "startRunLerpSpeed", "stopRunLerpSpeed".
class RunBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    float RunSpeed() const noexcept { return _runSpeed; }
    void SetRunSpeed(float speed) noexcept { _runSpeed = speed; }
    void SetStartRunLerpSpeed(float speed) noexcept { _startRunLerpSpeed = speed; }
    void SetStopRunLerpSpeed(float speed) noexcept { _stopRunLerpSpeed = speed; }
    float CurrentSpeed() const noexcept { return _currentSpeed; }

    static void Register(Engine::TypeBuilder<RunBehaviour> type);

private:
    template <class T>
    using Var = std::shared_ptr<Corvel::Elements::IReactiveVariable<T>>;

    float _runSpeed = 2.0f;
    float _startRunLerpSpeed = 8.0f;
    float _stopRunLerpSpeed = 2.0f;
    float _currentSpeed = 0.0f;

    Var<float> _maxSpeed;
    Var<float> _initMaxSpeed;
    Var<bool> _isRunning;
    Var<bool> _isGrounded;
    Var<bool> _isAiming;
    bool _ready = false;
};

} // namespace Game::Gameplay
