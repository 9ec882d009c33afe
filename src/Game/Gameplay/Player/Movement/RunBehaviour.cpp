/*
 * Keeps its own eased speed and writes it to the entity's maximum speed at each update, unless a
 * needed value is missing or the hero is aiming.
 */
#include "Game/Gameplay/Player/Movement/RunBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;

void RunBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _maxSpeed = CoreAPI::GetMaxSpeed(entity);
    _initMaxSpeed = CoreAPI::GetInitMaxSpeed(entity);
    _isRunning = CoreAPI::GetIsRunning(entity);
    _isGrounded = CoreAPI::GetIsGrounded(entity);
    _isAiming = WeaponAPI::GetIsAiming(entity);
    // The aiming flag is left out because it is optional: without it the hero counts as not
    // aiming.
    _ready = _maxSpeed && _initMaxSpeed && _isRunning && _isGrounded;
    if (_initMaxSpeed) _currentSpeed = _initMaxSpeed->Value();
}

void RunBehaviour::OnUpdate(Corvel::Entities::IEntity&, float deltaTime) {
    // The eased speed stands still during aiming and goes on from there afterwards.
    if (!_ready || (_isAiming && _isAiming->Value())) return;
    bool fast = _isRunning->Value() || !_isGrounded->Value();
    float target = fast ? _runSpeed : _initMaxSpeed->Value();
    float rate = fast ? _startRunLerpSpeed : _stopRunLerpSpeed;
    // Rate 8 over 0.1 s covers 0.8 of the gap, so 1 moves to 1.8 toward 2. The clamp stops a long
    // frame from overshooting the target.
    _currentSpeed += (target - _currentSpeed) * Engine::Mathf::Clamp(rate * deltaTime, 0.0f, 1.0f);
    _maxSpeed->SetValue(_currentSpeed);
}

void RunBehaviour::Register(Engine::TypeBuilder<RunBehaviour> type) {
    type.Field("runSpeed", &RunBehaviour::_runSpeed)
        .Field("startRunLerpSpeed", &RunBehaviour::_startRunLerpSpeed)
        .Field("stopRunLerpSpeed", &RunBehaviour::_stopRunLerpSpeed);
}

static const Engine::TypeRegistration<RunBehaviour> s_type{"Game::Gameplay::RunBehaviour"};

} // namespace Game::Gameplay
