/*
 * Runs a weapon's firing cycle through events and reactive values on the entity, so the behaviours
 * do not call each other. A request becomes a shot event when the can-shoot expression holds; the
 * shot then takes a patron and starts the charging time, while updates run that time down and
 * refill the magazine patron by patron. The condition and action assets hand out callbacks that
 * look up the same values whenever they are called. Behaviours fetch their values in Init, so Init
 * has to come before events and updates.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Weapon/CanShootBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ChargeBehaviour.h"
#include "Game/Gameplay/Player/Weapon/DecreaseBulletBehaviour.h"
#include "Game/Gameplay/Player/Weapon/MagazineReloadAnimationBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ReloadBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ShootRequestBehaviour.h"
#include "Game/Gameplay/Player/Weapon/SingleShootChargeBehaviour.h"
#include "Game/Gameplay/Player/Weapon/WeaponUseCases.h"
#include "Game/Gameplay/Player/Weapon/ChargingActionAsset.h"
#include "Game/Gameplay/Player/Weapon/IsFullPatronsCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/IsHasPatronsCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/IsSingleChargingCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/NotChargingCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/ReloadingCondition_Asset.h"
#include "Game/Gameplay/Player/Weapon/WeaponUseCases.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;

void CanShootBehaviour::Init(IEntity& weapon) {
    const auto canShoot = WeaponAPI::GetCanShoot(weapon);
    if (!canShoot) return;
    // A missing value adds no condition, so a weapon without a magazine count is not limited by
    // ammunition here. The lambdas hold the shared pointers by value, which keeps the variables
    // alive as long as the expression.
    if (const auto count = WeaponAPI::GetPatronMagazineCount(weapon))
        canShoot->Append(Engine::Delegate<bool()>([count] { return count->Value() > 0; }));
    if (const auto charging = WeaponAPI::GetIsCharging(weapon))
        canShoot->Append(Engine::Delegate<bool()>([charging] { return !charging->Value(); }));
}

void ShootRequestBehaviour::Init(IEntity& weapon) {
    _shootEvent = WeaponAPI::GetShootEvent(weapon);
    _canShoot = WeaponAPI::GetCanShoot(weapon);
    _shootAction = WeaponAPI::GetShootAction(weapon);
    // Subscribed last, so the shot event and the expression are in place before a request can
    // arrive.
    if (_shootAction) _shootAction->Subscribe(Engine::Action<>::Bind<&ShootRequestBehaviour::OnShootAction>(this));
}

void ShootRequestBehaviour::Dispose(IEntity&) {
    // The handler is rebuilt from the same method and object as in Init, since that pair
    // identifies the subscription to remove.
    if (_shootAction) _shootAction->Unsubscribe(Engine::Action<>::Bind<&ShootRequestBehaviour::OnShootAction>(this));
}

void ShootRequestBehaviour::OnShootAction() {
    // The expression is read at the moment of the request. A refused request is dropped and not
    // kept for later, and a weapon without the expression never shoots by this path.
    if (_canShoot && _canShoot->Value() && _shootEvent) _shootEvent->Invoke();
}

void DecreaseBulletBehaviour::Init(IEntity& weapon) {
    _shootEvent = WeaponAPI::GetShootEvent(weapon);
    _bulletMagazineCount = WeaponAPI::GetPatronMagazineCount(weapon);
    if (_shootEvent) _shootEvent->Subscribe(Engine::Action<>::Bind<&DecreaseBulletBehaviour::OnShoot>(this));
}

void DecreaseBulletBehaviour::OnShoot() {
    if (_bulletMagazineCount) WeaponUseCases::TakePatron(*_bulletMagazineCount);
}

void ReloadBehaviour::Init(IEntity& weapon) {
    _bulletMagazineCount = WeaponAPI::GetPatronMagazineCount(weapon);
    _maxBulletMagazineCount = WeaponAPI::GetMaxPatronMagazineCount(weapon);
    _reloadTime = WeaponAPI::GetReloadTime(weapon);
    _reloadPeriod = WeaponAPI::GetReloadPeriodStat(weapon);
    _isReloading = WeaponAPI::GetIsReloading(weapon);
    if (_reloadTime) _reloadTime->Subscribe(Engine::Action<float>::Bind<&ReloadBehaviour::OnReloadTimeChanged>(this));
}

// The reloading flag follows the time value, so whoever changes the time also moves the flag. It
// drops as a patron lands and rises again when the next period starts.
void ReloadBehaviour::OnReloadTimeChanged(float time) {
    if (_isReloading) _isReloading->SetValue(time > 0.0f);
}

// Loads one patron per period. With period 0.5 and steps of 0.2 the time goes 0.3, 0.1, -0.1, and
// the third update adds the patron; the next update starts again from the full 0.5, without the
// overshoot.
void ReloadBehaviour::OnUpdate(IEntity&, float deltaTime) {
    if (!_bulletMagazineCount || !_maxBulletMagazineCount || !_reloadTime || !_reloadPeriod) return;
    // Checked before the time is touched, so a full magazine starts no new period.
    if (_bulletMagazineCount->Value() >= _maxBulletMagazineCount->Value()) return;
    // A time at or below 0 means that no period is running. With a period of 0 the subtraction
    // goes below 0 at once, so each update loads a patron.
    if (_reloadTime->Value() <= 0.0f) _reloadTime->SetValue(_reloadPeriod->Value());
    _reloadTime->SetValue(_reloadTime->Value() - deltaTime);
    if (_reloadTime->Value() <= 0.0f) _bulletMagazineCount->SetValue(_bulletMagazineCount->Value() + 1);
}

void ChargeBehaviour::Init(IEntity& weapon) {
    _chargingTime = WeaponAPI::GetChargingTime(weapon);
    _chargingPeriod = WeaponAPI::GetChargingPeriodStat(weapon);
    _isCharging = WeaponAPI::GetIsCharging(weapon);
    if (const auto shot = WeaponAPI::GetShootEvent(weapon)) shot->Subscribe(Engine::Action<>::Bind<&ChargeBehaviour::OnShoot>(this));
}

void ChargeBehaviour::OnShoot() {
    // A new shot restarts the full period instead of adding to what is left.
    if (_chargingTime && _chargingPeriod) _chargingTime->SetValue(_chargingPeriod->Value());
}

void ChargeBehaviour::OnUpdate(IEntity&, float deltaTime) {
    // While no charge runs the flag is left alone, so a value written elsewhere stands. With
    // period 0.5 and steps of 0.25, the first update sets it to true and the second, reaching 0,
    // to false.
    if (!_chargingTime || _chargingTime->Value() <= 0.0f) return;
    _chargingTime->SetValue(_chargingTime->Value() - deltaTime);
    if (_isCharging) _isCharging->SetValue(_chargingTime->Value() > 0.0f);
}

void MagazineReloadAnimationBehaviour::Init(IEntity& weapon) {
    // Kept in a field because Dispose has to unsubscribe from the same dispatcher.
    _dispatcher = VisualAPI::GetAnimatorDispatcher(weapon);
    if (!_dispatcher) return;
    _dispatcher->SubscribeOnEvent(AMMO_CLIP_REMOVE, Engine::Action<>::Bind<&MagazineReloadAnimationBehaviour::OnRemove>(this));
    _dispatcher->SubscribeOnEvent(AMMO_CLIP_INSERT, Engine::Action<>::Bind<&MagazineReloadAnimationBehaviour::OnInsert>(this));
}

void MagazineReloadAnimationBehaviour::Dispose(IEntity&) {
    if (!_dispatcher) return;
    _dispatcher->UnsubscribeOnEvent(AMMO_CLIP_REMOVE, Engine::Action<>::Bind<&MagazineReloadAnimationBehaviour::OnRemove>(this));
    _dispatcher->UnsubscribeOnEvent(AMMO_CLIP_INSERT, Engine::Action<>::Bind<&MagazineReloadAnimationBehaviour::OnInsert>(this));
}

// The two models are opposites: one is shown while the other is hidden. Each is locked on its own,
// so losing one does not stop the other from switching.
void MagazineReloadAnimationBehaviour::Show(bool magazine) {
    if (const auto model = _ammoClipModel.lock()) model->SetActive(magazine);
    if (const auto animated = _ammoClipAnimationModel.lock()) animated->SetActive(!magazine);
}

void SingleShootChargeBehaviour::Init(IEntity& weapon) {
    _isSingleCharging = WeaponAPI::GetIsSingleCharging(weapon);
    if (const auto aiming = WeaponAPI::GetIsAiming(weapon))
        aiming->Subscribe(Engine::Action<bool>::Bind<&SingleShootChargeBehaviour::OnAimingChanged>(this));
}

void SingleShootChargeBehaviour::OnAimingChanged(bool aiming) {
    // Starting to aim changes nothing, and the flag is written only when it is set, so releasing
    // the aim without a charge causes no write.
    if (!aiming && _isSingleCharging && _isSingleCharging->Value()) _isSingleCharging->SetValue(false);
}

ChargingActionAsset::Callback ChargingActionAsset::Create(IEntity& entity) const {
    // The callback keeps a plain pointer, so it must not be called after the weapon is gone. The
    // flag is looked up at each call and not at creation.
    IEntity* weapon = &entity;
    return Callback([weapon] {
        if (const auto charging = WeaponAPI::GetIsCharging(*weapon)) charging->SetValue(false);
    });
}

NotChargingCondition_Asset::Callback NotChargingCondition_Asset::Create(IEntity& entity) const {
    IEntity* weapon = &entity;
    return Callback([weapon] {
        const auto charging = WeaponAPI::GetIsCharging(*weapon);
        // A weapon without the flag counts as not charging.
        return !(charging && charging->Value());
    });
}

namespace {

// Comparing with != flips the result only when isNot is set: true stays true with isNot false and
// becomes false with isNot true. The value of isNot is copied here, so changing the asset later
// does not affect callbacks already created.
template <class Test>
Corvel::Extensions::IEntityConditionAsset<>::Callback Inverted(IEntity& entity, bool isNot, Test test) {
    IEntity* weapon = &entity;
    return Corvel::Extensions::IEntityConditionAsset<>::Callback([weapon, isNot, test] { return test(*weapon) != isNot; });
}

// A missing flag reads as false, so with IsNot set the reloading and single-charging conditions
// hold for a weapon that lacks the flag.
bool Flag(const std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>& flag) { return flag && flag->Value(); }

} // namespace

IsFullPatronsCondition_Asset::Callback IsFullPatronsCondition_Asset::Create(IEntity& entity) const {
    return Inverted(entity, IsNot, [](const IEntity& weapon) { return WeaponUseCases::IsFullPatrons(weapon); });
}

IsHasPatronsCondition_Asset::Callback IsHasPatronsCondition_Asset::Create(IEntity& entity) const {
    return Inverted(entity, IsNot, [](const IEntity& weapon) { return WeaponUseCases::HasPatrons(weapon); });
}

IsSingleChargingCondition_Asset::Callback IsSingleChargingCondition_Asset::Create(IEntity& entity) const {
    return Inverted(entity, IsNot, [](const IEntity& weapon) { return Flag(WeaponAPI::GetIsSingleCharging(weapon)); });
}

ReloadingCondition_Asset::Callback ReloadingCondition_Asset::Create(IEntity& entity) const {
    return Inverted(entity, IsNot, [](const IEntity& weapon) { return Flag(WeaponAPI::GetIsReloading(weapon)); });
}

// These objects register the types during static initialization. The string is the name a type is
// registered under, so it has to change together with any data that uses it, and a new type here
// needs its own entry.
static const Engine::TypeRegistration<CanShootBehaviour> s_canShoot{"Game::Gameplay::CanShootBehaviour"};
static const Engine::TypeRegistration<ShootRequestBehaviour> s_request{"Game::Gameplay::ShootRequestBehaviour"};
static const Engine::TypeRegistration<DecreaseBulletBehaviour> s_decrease{"Game::Gameplay::DecreaseBulletBehaviour"};
static const Engine::TypeRegistration<ReloadBehaviour> s_reload{"Game::Gameplay::ReloadBehaviour"};
static const Engine::TypeRegistration<ChargeBehaviour> s_charge{"Game::Gameplay::ChargeBehaviour"};
static const Engine::TypeRegistration<MagazineReloadAnimationBehaviour> s_magazine{
    "Game::Gameplay::MagazineReloadAnimationBehaviour"};
static const Engine::TypeRegistration<SingleShootChargeBehaviour> s_single{"Game::Gameplay::SingleShootChargeBehaviour"};
static const Engine::TypeRegistration<ChargingActionAsset> s_chargingAction{"Game::Gameplay::ChargingActionAsset"};
static const Engine::TypeRegistration<NotChargingCondition_Asset> s_notCharging{"Game::Gameplay::NotChargingCondition_Asset"};
static const Engine::TypeRegistration<IsFullPatronsCondition_Asset> s_full{"Game::Gameplay::IsFullPatronsCondition_Asset"};
static const Engine::TypeRegistration<IsHasPatronsCondition_Asset> s_has{"Game::Gameplay::IsHasPatronsCondition_Asset"};
static const Engine::TypeRegistration<IsSingleChargingCondition_Asset> s_singleCondition{
    "Game::Gameplay::IsSingleChargingCondition_Asset"};
static const Engine::TypeRegistration<ReloadingCondition_Asset> s_reloading{"Game::Gameplay::ReloadingCondition_Asset"};

} // namespace Game::Gameplay
