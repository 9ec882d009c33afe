/*
 * Answers input polls from the cached actions of one input asset. CacheActions resolves the
 * actions by name at Awake and again when SetActions swaps the asset; the getters read those
 * pointers and answer zero or false for a missing one. Two answers keep state between calls:
 * Update stamps a jump press that GetJumpDown later consumes, and GetShootUp compares with the
 * values of its own previous call. A second poller of either would therefore take the answer away
 * from the first.
 */
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Utils/P.h"

namespace Game::Core {

using Game::Settings::AimMode;
using Game::Settings::AimModeSettingsPresenter;

void PlayerInputManager::SetActions(std::shared_ptr<Engine::Input::InputActionAsset> actions) {
    _actions = std::move(actions);
    CacheActions();
}

void PlayerInputManager::CacheActions() {
    // With no asset every lookup gives null, so pointers cached from an earlier asset are cleared
    // as well.
    auto find = [this](const char* name) {
        return _actions ? _actions->FindAction(name) : std::shared_ptr<Engine::Input::InputAction>();
    };
    _movement = find(MOVEMENT);
    _shoot = find(SHOOT);
    _jump = find(JUMP);
    _inventory = find(INVENTORY);
    _ability = find(ABILITY);
    _reload = find(RELOAD);
    _look = find(LOOK);
    _roll = find(ROLL);
    _run = find(RUN);
    _switchShootMode = find(SWITCH_SHOOT_MODE);
}

Engine::Vector3 PlayerInputManager::GetMovementDirection() const {
    Engine::Vector2 input = _movement ? _movement->ReadValue<Engine::Vector2>() : Engine::Vector2::Zero();
    Engine::Vector3 direction{input.x, 0.0f, input.y};
    // Tiny input is returned unscaled, because dividing it by its own length would blow stick
    // noise up to a full-strength direction. Anything larger comes out with length 1: (0.3, 0.4)
    // has length 0.5 and becomes (0.6, 0, 0.8), so the tilt of the stick does not survive.
    if (input.SqrMagnitude() < Engine::Vector3::EQUALITY_SQR_DISTANCE) return direction;
    float length = direction.Magnitude();
    if (length > 1e-5f) return direction / length;
    return Engine::Vector3::Zero();
}

bool PlayerInputManager::GetJumpDown() {
    if (!_lastJumpTime) return false;
    // A press at 10.00 polled at 10.10 is 0.10 old and counts, once; polled first at 10.20 it is
    // refused and stays stored until the next press overwrites it.
    if (Engine::Time::GameTime() - *_lastJumpTime < JUMP_BUFFER) {
        _lastJumpTime.reset();
        return true;
    }
    return false;
}

bool PlayerInputManager::GetRunDown() const { return _run && _run->ReadValue<float>() > 0.0f; }

float PlayerInputManager::ShootValue() const { return _shoot ? _shoot->ReadValue<float>() : 0.0f; }

bool PlayerInputManager::GetShootDown() const {
    if (IsDesktop) return IsAiming() && ShootValue() > 0.0f;
    // Squared lengths spare a square root. With a threshold of 0.5 the limit is 0.25: a look of
    // (0.3, 0.3) gives 0.18 and holds fire, (0.4, 0.4) gives 0.32 and shoots.
    if (AimModeSettingsPresenter::GetAimMode() == AimMode::Manual)
        return GetAimDirection().SqrMagnitude() > _shootThreshold * _shootThreshold;
    return ShootValue() > 0.0f;
}

bool PlayerInputManager::GetShootUp() {
    // Both samples are refreshed before the mode is checked, so a change of aim mode between two
    // polls still compares with the latest values.
    Engine::Vector2 previous = _lastAimDirection;
    _lastAimDirection = GetAimDirection();
    const float previousShoot = _lastShootValue;
    _lastShootValue = ShootValue();
    if (AimModeSettingsPresenter::GetAimMode() == AimMode::Manual)
        return previous.SqrMagnitude() > _shootThreshold * _shootThreshold && _lastAimDirection.SqrMagnitude() <= 0.0f;
    // A release edge, as in manual aim: not every poll while the control is up.
    return previousShoot > 0.0f && _lastShootValue <= 0.0f;
}

bool PlayerInputManager::IsAiming() const {
    if (AimModeSettingsPresenter::GetAimMode() == AimMode::Manual) return GetAimDirection().SqrMagnitude() > 0.0f;
    return ShootValue() > 0.0f;
}

Engine::Vector2 PlayerInputManager::GetAimDirection() const {
    return _look ? _look->ReadValue<Engine::Vector2>() : Engine::Vector2::Zero();
}

void PlayerInputManager::Enable() {
    if (_actions) _actions->Enable();
}

void PlayerInputManager::Disable() {
    if (_actions) _actions->Disable();
}

void PlayerInputManager::ResetMovement() {
    if (_movement) _movement->Reset();
}

void PlayerInputManager::CheckActions() const {
    if (!_actions) return;
    for (const auto& action : _actions->Actions())
        if (action && !action->Enabled()) P::Log("Disable action " + action->Name());
}

bool PlayerInputManager::Performed(const std::shared_ptr<Engine::Input::InputAction>& action) {
    return action && action->WasPerformedThisFrame();
}

void PlayerInputManager::Awake() { CacheActions(); }

void PlayerInputManager::Start() {
    if (_initializeOnStart) Enable();
}

void PlayerInputManager::Update() {
    if (_jump && _jump->WasPressedThisFrame()) _lastJumpTime = Engine::Time::GameTime();
}

void PlayerInputManager::OnEnable() { Enable(); }

void PlayerInputManager::OnDisable() { Disable(); }

void PlayerInputManager::Register(Engine::TypeBuilder<PlayerInputManager> type) {
    type.Field("Actions", &PlayerInputManager::_actions)
        .Field("initializeOnStart", &PlayerInputManager::_initializeOnStart)
        .Field("shootThreshold", &PlayerInputManager::_shootThreshold);
}

static const Engine::TypeRegistration<PlayerInputManager> s_type{"Game::Core::PlayerInputManager"};

} // namespace Game::Core
