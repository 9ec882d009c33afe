/*
 * Runs a one-shot aiming lesson with a gun aim transform of its own. OnStartGame swaps that
 * transform into the player and locks normal control; Update then reads a direction, turns the
 * gun, draws the aim line and, once SetCanShoot has allowed it, tests for a shot. Shoot gives the
 * player's transform back, ends the aiming part for good and starts slow motion, which
 * ChangeTimeStep winds down over the following frames. Normal control returns only through
 * EnablePlayerControl, which nothing here calls.
 */
#include "Game/Meta/Tutorials/Aim_Tutorial.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/GameEngine/PlayerControl.h"
#include "Game/Gameplay/Player/Aim/AimUseCases.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Game/Meta/Tutorials/TutorialUseCases.h"
#include "Game/Utils/Raycast_SM.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;
using Modules::BaseUI::AliveOrNull;
using Settings::AimMode;
using Settings::AimModeSettingsPresenter;

static const Engine::TypeRegistration<Aim_Tutorial> s_type{"Game::Meta::Aim_Tutorial"};

void Aim_Tutorial::Register(Engine::TypeBuilder<Aim_Tutorial> type) {
    type.Field("playerInputManager", &Aim_Tutorial::_playerInputManager)
        .Field("0_Aiming_TutorialTip", &Aim_Tutorial::_0_Aiming_TutorialTip)
        .Field("0_AutoAiming_TutorialTip", &Aim_Tutorial::_0_AutoAiming_TutorialTip)
        .Field("tutorialTips", &Aim_Tutorial::_tutorialTips)
        .Field("gunAim", &Aim_Tutorial::_gunAim)
        .Field("lineRenderer", &Aim_Tutorial::_lineRenderer)
        .Field("rotationRate", &Aim_Tutorial::_rotationRate)
        .Field("aimLayerMask", &Aim_Tutorial::_aimLayerMask)
        .Field("minRotationX", &Aim_Tutorial::_minRotationX)
        .Field("maxRotationX", &Aim_Tutorial::_maxRotationX)
        .Field("minRotationY", &Aim_Tutorial::_minRotationY)
        .Field("maxRotationY", &Aim_Tutorial::_maxRotationY)
        .Field("minTargetRotation", &Aim_Tutorial::_minTargetRotation)
        .Field("maxTargetRotation", &Aim_Tutorial::_maxTargetRotation)
        .Field("lineSprite", &Aim_Tutorial::_lineSprite)
        .Field("shootAnimation", &Aim_Tutorial::_shootAnimation)
        .Field("onShootEvent", &Aim_Tutorial::_onShootEvent);
}

// The shared pointers in parts are stored as weak ones, so the caller or the scene must keep the
// objects alive. Limits, rotation rate and layer mask aren't part of this and keep their defaults
// until set.
void Aim_Tutorial::Wire(const Parts& parts) {
    _playerInputManager = parts.PlayerInputManager;
    _0_Aiming_TutorialTip = parts.AimingTip;
    _0_AutoAiming_TutorialTip = parts.AutoAimingTip;
    _tutorialTips = parts.TutorialTips;
    _gunAim = parts.GunAim;
    _lineRenderer = parts.LineRenderer;
    _lineSprite = parts.LineSprite;
    _shootAnimation = parts.ShootAnimation;
}

// Read through the variable on each call, so a change of the current player is picked up. Null
// before OnStartGame or when there is no player.
std::shared_ptr<Corvel::Entities::IEntity> Aim_Tutorial::Player() const { return _player ? _player->Value() : nullptr; }

void Aim_Tutorial::OnStartGame() {
    const auto context = QuestSceneContext::Current();
    if (!context) return;
    _player = GameContextAPI::GetPlayer(*context);
    if (const auto player = Player()) {
        // The player's own transform has to be saved before it is replaced, because Shoot puts it
        // back from _playerGunAim.
        _playerGunAim = WeaponAPI::GetGunAimTransform(*player);
        WeaponAPI::SetGunAimTransform(*player, _gunAim.lock());
    }
    _hudView = GameContextAPI::GetHudView(*context);
    _playerInputHandler = std::dynamic_pointer_cast<Core::PlayerInputHandler>(GameContextAPI::GetPlayerInputHandler(*context));
    // Comes last because it works through _hudView and _player, which are filled in above.
    DisablePlayerControl();
}

namespace {
void SetWeaponEnabled(const std::shared_ptr<Corvel::Entities::IEntity>& player, bool enabled) {
    if (!player) return;
    if (const auto flag = WeaponAPI::GetIsEnableWeapon(*player)) flag->SetValue(enabled);
}

std::shared_ptr<QuestTrackerView> Tracker() {
    const auto context = QuestSceneContext::Current();
    return context ? GameContextAPI::GetQuestTrackerView(*context) : nullptr;
}
} // namespace

void Aim_Tutorial::DisablePlayerControl() {
    if (const auto hud = AliveOrNull(_hudView)) hud->LockAll();
    if (const auto tracker = Tracker()) tracker->Hide();
    GameEngine::PlayerControl::DisablePlayerModel();
    SetWeaponEnabled(Player(), false);
}

void Aim_Tutorial::EnablePlayerControl() {
    const auto hud = AliveOrNull(_hudView);
    if (hud && Core::PlayerInputManager::IsDesktop) hud->UnlockPatronView();
    if (hud) hud->ShowAll();
    if (const auto tracker = Tracker()) tracker->Show();
    GameEngine::PlayerControl::EnablePlayerModel();
    SetWeaponEnabled(Player(), true);
}

// On desktop this only hides the aim joystick and shows no tip. Elsewhere the tip follows the aim
// mode: _0_Aiming_TutorialTip for manual, _0_AutoAiming_TutorialTip for the rest.
void Aim_Tutorial::ShowUI() {
    const auto hud = AliveOrNull(_hudView);
    if (Core::PlayerInputManager::IsDesktop) {
        if (hud) hud->HideAimJoystick();
        return;
    }
    const auto& tip = AimModeSettingsPresenter::GetAimMode() == AimMode::Manual ? _0_Aiming_TutorialTip : _0_AutoAiming_TutorialTip;
    if (const auto shown = AliveOrNull(tip)) shown->ShowTip();
    if (hud) {
        hud->UnlockAimJoystick();
        hud->ShowAimJoystick();
    }
}

void Aim_Tutorial::HideUI() {
    if (Core::PlayerInputManager::IsDesktop) return;
    if (const auto hud = AliveOrNull(_hudView)) hud->HideAimJoystick();
}

void Aim_Tutorial::Update() {
    // Must stay ahead of the return below: Shoot sets _isShoot, and the slow motion still needs
    // this call each frame to run out.
    ChangeTimeStep();
    if (_isShoot || !_player) return;
    if (AimModeSettingsPresenter::GetAimMode() == AimMode::Manual) {
        const auto player = Player();
        const auto direction = player ? CoreAPI::GetRotateDirection(*player) : nullptr;
        if (!direction) return;
        const Engine::Vector3 value = direction->Value();
        _rotateDirection = {value.x, value.y};
        // A stick at rest gives no usable direction, so the gun keeps its last rotation, the line
        // is hidden and no shot is tested in this frame.
        if (_rotateDirection.Magnitude() < 0.00001f) {
            SetLineVisible(false);
            return;
        }
    } else {
        const auto handler = _playerInputHandler.lock();
        const auto manager = handler ? handler->GetPlayerInputManager() : nullptr;
        if (!manager || !manager->IsAiming()) return;
        // Outside manual mode there is no direction to read, so holding aim steers towards a fixed
        // diagonal, which Aim still passes through the limits.
        _rotateDirection = {0.5f, 0.5f};
    }
    SetLineVisible(true);
    Aim();
    if (_canShoot) TryShoot();
}

// Only the lower bounds are tested, y before x, and a direction that fails is replaced by a corner
// of the window. With x limits 0.2 to 0.9 and y limits 0.1 to 0.8, (0.5, -0.3) becomes (0.9, 0.1),
// (0.0, 0.5) becomes (0.2, 0.8), and (0.5, 0.5) is returned as it is.
Engine::Vector2 Aim_Tutorial::LimitDirection(Engine::Vector2 direction) const {
    if (direction.y < _minRotationY) return {_maxRotationX, _minRotationY};
    if (direction.x < _minRotationX)
        return _maxRotationY < _minRotationY ? Engine::Vector2{_maxRotationX, _minRotationY} : Engine::Vector2{_minRotationX, _maxRotationY};
    return direction;
}

void Aim_Tutorial::Aim() {
    const auto gunAim = AliveOrNull(_gunAim);
    if (!gunAim) return;
    _rotateDirection = LimitDirection(_rotateDirection);
    gunAim->SetRotation(Gameplay::AimUseCases::GetRotation(*gunAim, {_rotateDirection.x, _rotateDirection.y, 0.0f}, _rotationRate));
    // Read after the rotation is set, so the ray and the line follow the gun's new direction, not
    // that of the last frame.
    const Engine::Vector3 origin = gunAim->Position();
    const Engine::Vector3 end =
        ZARN::StaticMethods::Raycast_SM::GetRaycastHitPosition(origin, gunAim->Right(), RAY_LENGTH, _aimLayerMask, 0.0f);
    if (const auto line = AliveOrNull(_lineRenderer)) line->DrawLine(origin, end);
}

void Aim_Tutorial::TryShoot() {
    const auto gunAim = AliveOrNull(_gunAim);
    const auto input = AliveOrNull(_playerInputManager);
    if (!gunAim || !input) return;
    // This is the z component of a quaternion, not an angle, and the target limits are in the same
    // unit. A turn of 30 degrees about z alone gives sin(15°), about 0.26. The absolute value
    // makes turns to either side count alike.
    const float z = std::fabs(gunAim->Rotation().z);
    if (z < _minTargetRotation || z > _maxTargetRotation) return;
    if (!input->GetShootDown()) return;
    Shoot();
}

void Aim_Tutorial::Shoot() {
    _canShoot = false;
    _isShoot = true;
    // From here on the tutorial's transform no longer drives the player's aim, although
    // ChangeTimeStep goes on turning it.
    if (const auto player = Player()) WeaponAPI::SetGunAimTransform(*player, _playerGunAim);
    _onShootEvent.Invoke();
    HideUI();
    TutorialUseCases::TryCompleteTip(_tutorialTips);
    const auto context = QuestSceneContext::Current();
    const auto squad = context ? GameContextAPI::GetSquad(*context) : nullptr;
    const auto hero = squad ? squad->GetActiveHero() : nullptr;
    // Each link from squad to weapon may be missing; the shot then still counts, but no round is
    // taken from a magazine.
    const auto weaponVariable = hero && hero->Hero ? WeaponAPI::GetWeapon(*hero->Hero) : nullptr;
    const auto weapon = weaponVariable ? weaponVariable->Value() : nullptr;
    if (const auto magazine = weapon ? WeaponAPI::GetPatronMagazineCount(*weapon) : nullptr) magazine->SetValue(magazine->Value() - 1);
    // Detached so that it no longer moves with its former parent.
    if (const auto animation = AliveOrNull(_shootAnimation)) animation->SetParent(nullptr);
    SetLineVisible(false);
    _changeTime = true;
    Engine::Time::SetTimeScale(SHOT_TIME_SCALE);
    Engine::Time::SetFixedDeltaTime(SHOT_FIXED_STEP);
}

// After the shot: about two seconds of real time at a tenth of the speed, then a linear return.
void Aim_Tutorial::ChangeTimeStep() {
    if (!_changeTime) return;
    if (const auto gunAim = AliveOrNull(_gunAim))
        gunAim->SetRotation(Engine::Quaternion::Slerp(gunAim->Rotation(), Engine::Quaternion::Euler(0.0f, 0.0f, RETURN_ANGLE),
                                                      _rotationRate * Engine::Time::DeltaTime()));
    // Unscaled time, since scaled time would stretch the slow motion by its own factor. One frame
    // adds at most 1, so a 5 second hitch at -2 moves the timer only to -1.
    _time += std::clamp(Engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
    if (_time > 1.0f) {
        _time = 1.0f;
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(NORMAL_FIXED_STEP);
    } else if (_time > 0.1f) {
        Engine::Time::SetTimeScale(_time);
        Engine::Time::SetFixedDeltaTime(NORMAL_FIXED_STEP * _time);
    }
    // The exact comparison works because the branch above assigns 1.0f when the timer overshoots.
    if (_time == 1.0f) _changeTime = false;
}

void Aim_Tutorial::SetLineVisible(bool visible) {
    if (const auto sprite = AliveOrNull(_lineSprite)) sprite->SetEnabled(visible);
}

} // namespace Game::Meta
