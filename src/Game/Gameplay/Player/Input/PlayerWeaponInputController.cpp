/*
 * Turns a shot request into a kick, a shot or nothing, using values read from the player entity
 * and its weapon entity. HandleShoot tries the kick first, then needs a weapon, a usable aim
 * direction and a gun that has turned far enough. In single mode a shot also raises the weapon's
 * charging flag, which HandleAiming lowers once the aim is released. Init must find the player
 * variable, or SetPlayer must supply it, before requests have an effect.
 */
#include "Game/Gameplay/Player/Input/PlayerWeaponInputController.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/System/GameContext.h"

namespace Game::Core {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::MeleeAPI;
using Corvel::Objects::WeaponAPI;
using Engine::Vector3;

PlayerWeaponInputController::PlayerWeaponInputController()
    : _isSingleMode(std::make_shared<Corvel::Elements::ReactiveBool>(false)) {}

void PlayerWeaponInputController::Init(Corvel::Contexts::IContext& context) {
    Corvel::Contexts::GameContextAPI::TryGetPlayer(context, _entity);
    std::shared_ptr<AutoAimObjectsManager> autoAim;
    // Held weakly, so this controller does not keep the registry alive; HasAutoAimTarget looks it
    // up again once the pointer has expired.
    if (Corvel::Contexts::GameContextAPI::TryGetAutoAimObjectsManager(context, autoAim)) _autoAim = autoAim;
}

bool PlayerWeaponInputController::HasAutoAimTarget(const Engine::Transform& gunAim) {
    auto autoAim = _autoAim.lock();
    // The registry may be added after this system's init.
    if (!autoAim)
        if (const auto context = Game::Core::Player::GameContext::Instance())
            if (Corvel::Contexts::GameContextAPI::TryGetAutoAimObjectsManager(*context, autoAim)) _autoAim = autoAim;
    // The zero vector is read as the registry's "no target" answer, so a target standing exactly
    // at the world origin counts as none.
    return autoAim && autoAim->GetNearestTargetPosition(gunAim.Position()) != Vector3::Zero();
}

std::shared_ptr<Corvel::Entities::IEntity> PlayerWeaponInputController::Player() const {
    return _entity ? _entity->Value() : nullptr;
}

void PlayerWeaponInputController::HandleAiming(bool isAiming) {
    auto player = Player();
    if (!player || isAiming) return;
    auto weapon = WeaponAPI::GetWeapon(*player);
    auto weaponEntity = weapon ? weapon->Value() : nullptr;
    if (!weaponEntity) return;
    auto charging = WeaponAPI::GetIsSingleCharging(*weaponEntity);
    // Written only while it is true, so polling without aim does not set the value again and
    // again.
    if (charging && charging->Value()) charging->SetValue(false);
}

void PlayerWeaponInputController::HandleShoot() {
    auto player = Player();
    if (!player) return;
    auto canShoot = WeaponAPI::GetCanShoot(*player);
    if (!canShoot || !canShoot->Value()) return;

    auto weapon = WeaponAPI::GetWeapon(*player);
    auto weaponEntity = weapon ? weapon->Value() : nullptr;

    auto canKick = MeleeAPI::GetCanKick(*player);
    auto target = CoreAPI::GetTargetPosition(*player);
    auto transform = CoreAPI::GetTransform(*player);
    auto hasAimTarget = WeaponAPI::GetHasAimTarget(*player);
    // The kick needs no weapon, which is why weaponEntity is checked only further down. The
    // distance is compared squared: at the default 1.4 the limit is 1.96, so a target offset by
    // (1, 0.9, 0) gives 1.81 and is kicked, while (1, 1, 0) gives 2 and leads on to the shot.
    if (canKick && target && transform && hasAimTarget && canKick->Value() &&
        (target->Value() - transform->Position()).SqrMagnitude() < _autoKickDistance * _autoKickDistance &&
        hasAimTarget->Value()) {
        if (auto kick = MeleeAPI::GetMeleeAttackAction(*player)) kick->Invoke();
        // One request never both kicks and fires.
        return;
    }

    _gunAim = WeaponAPI::GetGunAimTransform(*player);
    _rotateDirection = CoreAPI::GetRotateDirection(*player);
    if (!_gunAim || !_rotateDirection || !weaponEntity) return;
    Vector3 direction = _rotateDirection->Value();
    // Auto aim without a target points exactly sideways; the hero does not fire then. A target
    // that stands exactly sideways gives the same direction, so the registry decides.
    if (Game::Settings::AimModeSettingsPresenter::GetAimMode() == Game::Settings::AimMode::Auto &&
        (direction == Vector3::Right() || direction == Vector3::Left()) && !HasAutoAimTarget(*_gunAim))
        return;
    auto minAngle = WeaponAPI::GetMinCompareAngleForShoot(*weaponEntity);
    // A weapon without the angle value does not fire. While the gun is still turning the request
    // is dropped, not queued, so the caller has to ask again.
    if (!minAngle || !CompareInputRotation(*_gunAim, direction, minAngle->Value())) return;

    if (auto shoot = WeaponAPI::GetShootAction(*weaponEntity)) shoot->Invoke();
    if (_isSingleMode->Value())
        if (auto charging = WeaponAPI::GetIsSingleCharging(*weaponEntity)) charging->SetValue(true);
}

void PlayerWeaponInputController::OnSwitchShootModeDown() { _isSingleMode->SetValue(!_isSingleMode->Value()); }

bool PlayerWeaponInputController::CompareInputRotation(const Engine::Transform& gunAim, Vector3 rotateDirection,
                                                       float minCompareAngle) {
    float side = gunAim.LossyScale().x;
    // Atan2 takes x first, so the angle is measured from straight up. The sign of the x scale
    // handles a mirrored hero: facing right (side 1), direction (1, 0) gives 90 - 90 = 0 and (0,
    // 1) gives 90 - 0 = 90; mirrored (side -1), direction (-1, 0) gives -90 + 90 = 0.
    float wanted = side * 90.0f - Engine::Mathf::Atan2(rotateDirection.x, rotateDirection.y) * Engine::Mathf::Rad2Deg;
    Engine::Quaternion target = Engine::Quaternion::Euler(0.0f, 0.0f, wanted);
    // A quaternion and its negative are the same rotation, hence Abs; Min keeps rounding from
    // pushing the value past 1, where Acos has no result.
    float dot = Engine::Mathf::Min(Engine::Mathf::Abs(Engine::Quaternion::Dot(target, gunAim.Rotation())), 1.0f);
    // The dot product is the cosine of half the angle, so the result is doubled: 0.9659 gives 15
    // and then 30 degrees. Values almost at 1 count as no difference.
    float angle = dot > 0.999999f ? 0.0f : 2.0f * Engine::Mathf::Acos(dot) * Engine::Mathf::Rad2Deg;
    return angle <= minCompareAngle;
}

void PlayerWeaponInputController::Register(Engine::TypeBuilder<PlayerWeaponInputController> type) {
    type.Field("autoKickDistance", &PlayerWeaponInputController::_autoKickDistance);
}

static const Engine::TypeRegistration<PlayerWeaponInputController> s_type{"Game::Core::PlayerWeaponInputController"};

} // namespace Game::Core
