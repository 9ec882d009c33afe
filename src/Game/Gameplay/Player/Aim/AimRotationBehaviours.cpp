/*
 * Implements how aiming affects the hero: gun rotation and facing, walking speed, and the arm
 * solver's weight. The behaviours are linked by the entity's aiming flag. AimRotationBehaviour
 * writes it from input each frame, AimMaxSpeedBehaviour reacts to its changes, and
 * AimLimbSolverBehaviour polls it. The rotation behaviour also keeps the stored aim direction,
 * which outlives the aiming itself and is used for facing later.
 */
#include <algorithm>

#include "Engine/Animation/LimbSolver2D.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Aim/AimLimbSolverBehaviour.h"
#include "Game/Gameplay/Player/Aim/AimMaxSpeedBehaviour.h"
#include "Game/Gameplay/Player/Aim/AimRotationBehaviour.h"
#include "Game/Gameplay/Player/Aim/AimUseCases.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;
using Engine::Vector3;

namespace {
// Compared with squared lengths, so it corresponds to a vector about 0.00001 long; anything
// shorter counts as no direction.
constexpr float NO_DIRECTION_SQR = 9.9999994e-11f;
} // namespace

void AimRotationBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _gunAim = WeaponAPI::GetGunAimTransform(entity);
    _visual = CoreAPI::GetVisualTransform(entity);
    _moveDirection = CoreAPI::GetMoveDirection(entity);
    _rotateDirection = CoreAPI::GetRotateDirection(entity);
    _isRightDirection = CoreAPI::GetIsRightDirection(entity);
    _rotationRate = CoreAPI::GetRotationRate(entity);
    _isAiming = WeaponAPI::GetIsAiming(entity);
    _canAim = WeaponAPI::GetCanAim(entity);
    // Called just to fill the cache early. A null result is fine here, because OnUpdate asks
    // again.
    InputManager();
    // Gives automatic aim a usable direction before there is a target or any sideways movement.
    if (_rotateDirection && Settings::AimModeSettingsPresenter::GetAimMode() == Settings::AimMode::Auto)
        _rotateDirection->SetValue(Vector3::Right());
}

// The context's services may come after the hero; they are looked up until found.
std::shared_ptr<Core::PlayerInputManager> AimRotationBehaviour::InputManager() {
    if (auto manager = _playerInputManager.lock(); Engine::IsAlive(manager)) return manager;
    const auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    std::shared_ptr<Core::IInputHandler> handler;
    GameContextAPI::TryGetPlayerInputHandler(*context, handler);
    // Another kind of handler casts to null, which leaves the manager null and the hero not
    // aiming.
    const auto playerHandler = std::dynamic_pointer_cast<Core::PlayerInputHandler>(handler);
    auto manager = playerHandler ? playerHandler->GetPlayerInputManager() : nullptr;
    _playerInputManager = manager;
    return manager;
}

// Same lazy lookup as InputManager, with the result held weakly. A null return is treated by
// OnUpdate as having no target.
std::shared_ptr<AutoAimObjectsManager> AimRotationBehaviour::AutoAim() {
    if (auto registry = _autoAimObjectsManager.lock()) return registry;
    const auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    std::shared_ptr<AutoAimObjectsManager> registry;
    GameContextAPI::TryGetAutoAimObjectsManager(*context, registry);
    _autoAimObjectsManager = registry;
    return registry;
}

void AimRotationBehaviour::OnUpdate(Corvel::Entities::IEntity&, float) {
    // These are needed on the paths below; _canAim and _rotationRate are left out because each has
    // a fallback when null.
    if (!_gunAim || !_visual || !_moveDirection || !_rotateDirection || !_isRightDirection || !_isAiming) return;
    const auto manager = InputManager();
    // The order matters: without a manager the hero does not aim, and the extra condition is
    // evaluated just when the input asks for aiming.
    const bool aiming = manager && manager->IsAiming() && (!_canAim || _canAim->Invoke());
    _isAiming->SetValue(aiming);

    Vector3 facing;
    if (aiming) {
        // Automatic aim overwrites the stored direction; in other modes this method leaves it as
        // set elsewhere.
        if (Settings::AimModeSettingsPresenter::GetAimMode() == Settings::AimMode::Auto) {
            const auto registry = AutoAim();
            const Vector3 toTarget = registry ? registry->GetRotationToNearestTarget(_gunAim->Position()) : Vector3::Zero();
            const float moveX = _moveDirection->Value().x;
            // A target wins over movement, and movement counts by the sign of x alone. With no
            // target and a move x of 0, the previous aim direction stays, so the gun does not jump
            // when the hero stops.
            if (toTarget.SqrMagnitude() >= NO_DIRECTION_SQR)
                _rotateDirection->SetValue(toTarget);
            else if (moveX > 0.0f)
                _rotateDirection->SetValue(Vector3::Right());
            else if (moveX < 0.0f)
                _rotateDirection->SetValue(Vector3::Left());
        }
        const float rate = _rotationRate ? _rotationRate->Value() : 0.0f;
        _gunAim->SetRotation(AimUseCases::GetRotation(*_gunAim, _rotateDirection->Value(), rate));
        facing = _rotateDirection->Value();
    } else {
        // The gun swings back even when the hero stands still, which is why this comes before the
        // early return below.
        _gunAim->SetRotation(AimUseCases::GetDefaultRotation(*_gunAim, _returnRotationRate));
        facing = _moveDirection->Value();
        // Standing still gives no direction to face, so the model's scale and the right-facing
        // flag keep their last values.
        if (facing.SqrMagnitude() < NO_DIRECTION_SQR) return;
    }
    _visual->SetLocalScale(Core::Player::MovementUseCases::RotateToDirection(facing, _visual->LocalScale()));
    // The aim direction decides, also while only walking.
    _isRightDirection->SetValue(Core::Player::MovementUseCases::IsRightMoving(_rotateDirection->Value(), _isRightDirection->Value()));
}

void AimRotationBehaviour::Register(Engine::TypeBuilder<AimRotationBehaviour> type) {
    type.Field("returnRotationRate", &AimRotationBehaviour::_returnRotationRate);
}

void AimMaxSpeedBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _maxSpeed = CoreAPI::GetMaxSpeed(entity);
    _initMaxSpeed = CoreAPI::GetInitMaxSpeed(entity);
    _isAiming = WeaponAPI::GetIsAiming(entity);
    if (_isAiming) _isAiming->Subscribe(Engine::Action<bool>::Bind<&AimMaxSpeedBehaviour::OnAimingChanged>(this));
}

void AimMaxSpeedBehaviour::Dispose(Corvel::Entities::IEntity&) {
    // Rebuilds the same method and object pair that Init subscribed, so the flag no longer calls a
    // disposed behaviour.
    if (_isAiming) _isAiming->Unsubscribe(Engine::Action<bool>::Bind<&AimMaxSpeedBehaviour::OnAimingChanged>(this));
}

void AimMaxSpeedBehaviour::OnAimingChanged(bool isAiming) {
    if (!_maxSpeed || !_initMaxSpeed) return;
    // Starts from the initial speed, not the current one, so repeated aiming does not compound: 6
    // halves to 3, returns to 6, and halves to 3 again.
    const float speed = _initMaxSpeed->Value();
    _maxSpeed->SetValue(isAiming ? speed / _decelerationMultiplier : speed);
}

void AimMaxSpeedBehaviour::Register(Engine::TypeBuilder<AimMaxSpeedBehaviour> type) {
    type.Field("decelerationMultiplier", &AimMaxSpeedBehaviour::_decelerationMultiplier);
}

void AimLimbSolverBehaviour::Init(Corvel::Entities::IEntity& entity) { _isAiming = WeaponAPI::GetIsAiming(entity); }

void AimLimbSolverBehaviour::OnUpdate(Corvel::Entities::IEntity&, float) {
    const auto solver = _ccdSolver.lock();
    if (!solver) return;
    // A missing aiming flag counts as not aiming, so the weight fades to 0.
    const float target = _isAiming && _isAiming->Value() ? _targetValue : 0.0f;
    // A share per frame, not per second.
    const float weight = solver->Weight();
    // Moves by a fraction of the gap, so steps shrink near the target: at weight 0.6, target 0 and
    // rate 0.2, the next weight is 0.48. The clamp keeps the weight within 0 to 1 for rates or
    // targets outside that range.
    solver->SetWeight(std::clamp(weight + (target - weight) * _rate, 0.0f, 1.0f));
}

void AimLimbSolverBehaviour::Register(Engine::TypeBuilder<AimLimbSolverBehaviour> type) {
    type.Field("ccdSolver", &AimLimbSolverBehaviour::_ccdSolver)
        .Field("rate", &AimLimbSolverBehaviour::_rate)
        .Field("targetValue", &AimLimbSolverBehaviour::_targetValue);
}

namespace {
const Engine::TypeRegistration<AimRotationBehaviour> s_rotation{"Game::Gameplay::AimRotationBehaviour"};
const Engine::TypeRegistration<AimMaxSpeedBehaviour> s_maxSpeed{"Game::Gameplay::AimMaxSpeedBehaviour"};
const Engine::TypeRegistration<AimLimbSolverBehaviour> s_limb{"Game::Gameplay::AimLimbSolverBehaviour"};
} // namespace

} // namespace Game::Gameplay
