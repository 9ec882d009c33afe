/*
 * Runs the firing, charging and reloading of the shotgun and the machine gun through values,
 * actions and events held on the weapon entity. Init fetches these handles and subscribes to them,
 * and Dispose unsubscribes with the same bindings. A shotgun shot takes a shell and raises the
 * shoot event, which ShootGunShootBehaviour answers by firing; animation events then end the
 * charge and load shells one at a time. The machine gun fires directly, a timer set from its fire
 * rate ends the charge, and animation events refill the magazine and end the reload.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Life/LogOnce.h"
#include "Game/Gameplay/Player/Weapon/MachineGunBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ShootGunBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ShootGunShootBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ShootGunUseCases.h"
#include "Game/Gameplay/Player/Weapon/WeaponUseCases.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;

namespace {

// The animator belongs to the weapon's parent entity. A weapon without a parent yields null, and
// the behaviours then skip their animator calls.
std::shared_ptr<Engine::Animation::Animator> OwnerGunAnimator(const IEntity& weapon) {
    const auto owner = CoreAPI::GetEntityParent(weapon);
    return owner ? WeaponAPI::GetGunAnimator(*owner) : nullptr;
}

// The weapon's capacity stat, or a stat of its own that nothing changes.
std::shared_ptr<IReactiveStat<float>> CapacityStat(const IEntity& weapon) {
    if (auto stat = WeaponAPI::GetMaxPatronMagazineCountStat(weapon)) return stat;
    // The result is never null, which lets both Init methods subscribe to it without a check.
    return std::make_shared<ReactiveFloatStat>();
}

// A missing stat reads as 0 and cannot be told from a stat whose value is 0, so InitAccuracy tests
// for 0 before it divides.
float StatValue(const std::shared_ptr<ReactiveStat<float>>& stat) { return stat ? stat->Value() : 0.0f; }
float StatValue(const std::shared_ptr<IReactiveStat<float>>& stat) { return stat ? stat->Value() : 0.0f; }

// Gives null both when the weapon has no prefab value and when the prefab is not a SceneEntity.
std::shared_ptr<Corvel::Entities::SceneEntity> BulletTemplate(const IEntity& weapon) {
    const auto prefab = WeaponAPI::GetProjectilePrefab(weapon);
    return prefab ? std::dynamic_pointer_cast<Corvel::Entities::SceneEntity>(prefab->Value()) : nullptr;
}

// The reload animation plays faster for heavier guns, within its limits.
float ReloadingSpeed(const IEntity& weapon, float optimalWeight, float minSpeed, float maxSpeed) {
    // With an optimal weight of 10 and limits of 0.5 and 2, a weight of 15 gives 1.5, while 30
    // gives 3 and is cut to 2. The optimal weight must not be 0, and minSpeed must not exceed
    // maxSpeed, as std::clamp requires.
    return std::clamp(StatValue(WeaponAPI::GetDetailWeghtStat(weapon)) / optimalWeight, minSpeed, maxSpeed);
}

} // namespace

// ---- Shotgun ----

void ShootGunBehaviour::Init(IEntity& weapon) {
    // Kept as a plain pointer that owns nothing, so the weapon must outlive the callbacks
    // subscribed below.
    _entity = &weapon;
    _capacityStat = CapacityStat(weapon);
    _capacityStat->Subscribe(Engine::Action<float>::Bind<&ShootGunBehaviour::OnCapacityChanged>(this));
    _maxPatronsCount = WeaponAPI::GetMaxPatronMagazineCount(weapon);
    _patronsCount = WeaponAPI::GetPatronMagazineCount(weapon);
    // The gun starts with a full magazine: a count stored on the weapon earlier is overwritten
    // with the maximum.
    if (_patronsCount && _maxPatronsCount) _patronsCount->SetValue(_maxPatronsCount->Value());
    _isCharging = WeaponAPI::GetIsCharging(weapon);
    _isReloading = WeaponAPI::GetIsReloading(weapon);
    _canShoot = WeaponAPI::GetCanShoot(weapon);
    _isInfinityAmmo = WeaponAPI::GetIsInfinityAmmo(weapon);
    _animatorDispatcher = VisualAPI::GetAnimatorDispatcher(weapon);
    _animator = OwnerGunAnimator(weapon);
    _shootAction = WeaponAPI::GetShootAction(weapon);
    _reloadAction = WeaponAPI::GetReloadAction(weapon);
    _shootEvent = WeaponAPI::GetShootEvent(weapon);

    if (_animatorDispatcher) {
        _animatorDispatcher->SubscribeOnEvent(PATRON_LOAD, Engine::Action<>::Bind<&ShootGunBehaviour::OnPatronLoad>(this));
        _animatorDispatcher->SubscribeOnEvent(PREPARE_END, Engine::Action<>::Bind<&ShootGunBehaviour::OnPrepareEnd>(this));
    }
    if (_shootAction) _shootAction->Subscribe(Engine::Action<>::Bind<&ShootGunBehaviour::OnShootAction>(this));
    if (_reloadAction) _reloadAction->Subscribe(Engine::Action<>::Bind<&ShootGunBehaviour::OnReloadAction>(this));
    // Subscribed last, when the animator, the charging flag and the entity pointer that its
    // handler uses are already set.
    if (_isReloading) _isReloading->Subscribe(Engine::Action<bool>::Bind<&ShootGunBehaviour::OnReloadingChanged>(this));
}

void ShootGunBehaviour::Disable(IEntity&) {
    // Otherwise the flag is lowered by OnPrepareEnd, which waits for an animation event; a gun
    // disabled before that event could keep the flag raised.
    if (_isCharging) _isCharging->SetValue(false);
}

void ShootGunBehaviour::Dispose(IEntity&) {
    // Each removal must name the same method and object as its subscription in Init. The bindings
    // are made from a bare this, so a handler added there needs its pair here.
    if (_capacityStat) _capacityStat->Unsubscribe(Engine::Action<float>::Bind<&ShootGunBehaviour::OnCapacityChanged>(this));
    if (_animatorDispatcher) {
        _animatorDispatcher->UnsubscribeOnEvent(PATRON_LOAD, Engine::Action<>::Bind<&ShootGunBehaviour::OnPatronLoad>(this));
        _animatorDispatcher->UnsubscribeOnEvent(PREPARE_END, Engine::Action<>::Bind<&ShootGunBehaviour::OnPrepareEnd>(this));
    }
    if (_shootAction) _shootAction->Unsubscribe(Engine::Action<>::Bind<&ShootGunBehaviour::OnShootAction>(this));
    if (_reloadAction) _reloadAction->Unsubscribe(Engine::Action<>::Bind<&ShootGunBehaviour::OnReloadAction>(this));
    if (_isReloading) _isReloading->Unsubscribe(Engine::Action<bool>::Bind<&ShootGunBehaviour::OnReloadingChanged>(this));
}

void ShootGunBehaviour::OnCapacityChanged(float capacity) {
    const int rounded = static_cast<int>(std::floor(capacity));
    if (_maxPatronsCount) _maxPatronsCount->SetValue(rounded);
    // A capacity change also refills the shotgun: with 2 shells left and a new capacity of 7.9,
    // both counts become 7. The machine gun's handler changes only the maximum.
    if (_patronsCount) _patronsCount->SetValue(rounded);
}

std::shared_ptr<Engine::Animation::Animator> ShootGunBehaviour::GunAnimator() const { return _animator; }

// Until the flag exists, each call looks for it again and answers false, so shots use up shells.
// Once found, the handle is kept.
bool ShootGunBehaviour::IsInfinityAmmo() {
    // The flag comes with the gun's set-up on its hero, which may follow the gun's own start.
    if (!_isInfinityAmmo && _entity) _isInfinityAmmo = WeaponAPI::GetIsInfinityAmmo(*_entity);
    return _isInfinityAmmo && _isInfinityAmmo->Value();
}

void ShootGunBehaviour::OnPatronLoad() {
    if (!_patronsCount || !_maxPatronsCount) return;
    // Each animation event loads one shell. With 4 of 6 in, the first event gives 5 and TryReload
    // keeps the reload going; the second gives 6 and the flag is cleared.
    _patronsCount->SetValue(_patronsCount->Value() + 1);
    if (_patronsCount->Value() >= _maxPatronsCount->Value()) {
        if (_isReloading) _isReloading->SetValue(false);
    } else {
        TryReload();
    }
}

void ShootGunBehaviour::OnPrepareEnd() {
    // The charge and Forend are cleared before TryReload, because a reload started there raises
    // both again through OnReloadingChanged. In the other order these lines would undo that.
    if (_isCharging) _isCharging->SetValue(false);
    if (_animator) _animator->SetBool("Forend", false);
    if (_patronsCount && _patronsCount->Value() == 0) TryReload();
}

void ShootGunBehaviour::OnShootAction() {
    // With no shell in yet the press is simply dropped, so the reload goes on until there is
    // something to fire.
    if (_isReloading && _isReloading->Value()) {
        // A press with a shell in stops the reload; it does not shoot.
        if (_patronsCount && _patronsCount->Value() > 0) _isReloading->SetValue(false);
        return;
    }
    if (_canShoot && _canShoot->Value()) Shoot();
}

void ShootGunBehaviour::OnReloadingChanged(bool reloading) {
    if (_animator) {
        // The weight is read anew at each change, so one altered since the last reload counts. The
        // speed is set before the IsReloading flag, so the animator has it when that flag changes.
        _animator->SetFloat("ReloadingSpeed", ReloadingSpeed(*_entity, OPTIMAL_GUN_WEIGHT, MIN_RELOADING_TIME, MAX_RELOADING_TIME));
        _animator->SetBool("IsReloading", reloading);
        if (reloading) _animator->SetBool("Forend", true);
    }
    // Raised when a reload ends as well as when it starts; OnPrepareEnd lowers it after the
    // animation event. Until then the gun counts as charging.
    if (_isCharging) _isCharging->SetValue(true);
}

// Only raises the flag; the animation follows from OnReloadingChanged. False means that the
// magazine is full or Init has not run.
bool ShootGunBehaviour::TryReload() {
    if (!_entity || WeaponUseCases::IsFullPatrons(*_entity)) return false;
    if (_isReloading) _isReloading->SetValue(true);
    return true;
}

void ShootGunBehaviour::Shoot() {
    if (!IsInfinityAmmo() && _patronsCount) WeaponUseCases::TakePatron(*_patronsCount);
    if (_animator) _animator->SetTrigger("Shoot");
    if (_isCharging) _isCharging->SetValue(true);
    // Raised last, so that subscribers find the shell already taken and the charge begun.
    if (_shootEvent) _shootEvent->Invoke();
}

void ShootGunShootBehaviour::Init(IEntity& weapon) {
    _entity = &weapon;
    // The member is a weak reference and does not keep the template alive; OnShoot locks it anew
    // for each shot and passes on null once it has expired.
    _bulletTemplate = BulletTemplate(weapon);
    _shootEvent = WeaponAPI::GetShootEvent(weapon);
    if (_shootEvent) _shootEvent->Subscribe(Engine::Action<>::Bind<&ShootGunShootBehaviour::OnShoot>(this));
}

void ShootGunShootBehaviour::Dispose(IEntity&) {
    if (_shootEvent) _shootEvent->Unsubscribe(Engine::Action<>::Bind<&ShootGunShootBehaviour::OnShoot>(this));
}

void ShootGunShootBehaviour::OnShoot() {
    if (!_entity) return;
    // The angle stat is read at the first shot rather than in Init, so changes made to it in
    // between count. Later shots reuse the same value object.
    if (!_accuracy) {
        _accuracy = std::make_shared<Corvel::Elements::ReactiveFloat>(StatValue(WeaponAPI::GetShootAngleStat(*_entity)));
        WeaponAPI::AddShootAngle(*_entity, _accuracy);
    }
    ShootGunUseCases::Shoot(*_entity, _bulletTemplate.lock());
}

// ---- Machine gun ----

void MachineGunBehaviour::Init(IEntity& weapon) {
    _gun = &weapon;
    _capacityStat = CapacityStat(weapon);
    _capacityStat->Subscribe(Engine::Action<float>::Bind<&MachineGunBehaviour::OnCapacityChanged>(this));
    _maxPatronsCount = WeaponAPI::GetMaxPatronMagazineCount(weapon);
    _patronsCount = WeaponAPI::GetPatronMagazineCount(weapon);
    if (_patronsCount && _maxPatronsCount) _patronsCount->SetValue(_maxPatronsCount->Value());

    _isInfinityAmmo = WeaponAPI::GetIsInfinityAmmo(weapon);
    // The weapon is handed the value object itself, which Shoot lowers and OnUpdate raises again.
    WeaponAPI::AddShootAngle(weapon, _currentAccuracy);
    _isCharging = WeaponAPI::GetIsCharging(weapon);
    _isReloading = WeaponAPI::GetIsReloading(weapon);
    _canShoot = WeaponAPI::GetCanShoot(weapon);
    // Both animation handles come from the parent here, whereas the shotgun takes its dispatcher
    // from the weapon itself. The parent must therefore be set before Init for the reload events
    // to be subscribed.
    if (const auto owner = CoreAPI::GetEntityParent(weapon)) {
        _animatorDispatcher = VisualAPI::GetGunAnimatorDispatcher(*owner);
        _animator = WeaponAPI::GetGunAnimator(*owner);
    }
    _chargingTimer = WeaponAPI::GetChargingTimer(weapon);

    if (_animatorDispatcher) {
        _animatorDispatcher->SubscribeOnEvent(AMMO_CLIP_INSERT, Engine::Action<>::Bind<&MachineGunBehaviour::OnAmmoClipInsert>(this));
        _animatorDispatcher->SubscribeOnEvent(STOP_RELOADING, Engine::Action<>::Bind<&MachineGunBehaviour::OnStopReloading>(this));
    }

    _chargingPeriod = WeaponAPI::GetChargingPeriodStat(weapon);
    // The details that give the fire rate are mounted after the weapon is made; until then the
    // rate is 0 and every shot sets the period again, so only a rate already there is taken now.
    if (_chargingPeriod && _chargingPeriod->Value() > 0.0f) SetChargingPeriod(_chargingPeriod->Value());

    _shootAction = WeaponAPI::GetShootAction(weapon);
    _reloadAction = WeaponAPI::GetReloadAction(weapon);
    if (_chargingTimer) _chargingTimer->OnCompleted.Subscribe(Engine::Action<>::Bind<&MachineGunBehaviour::OnChargingCompleted>(this));
    if (_shootAction) _shootAction->Subscribe(Engine::Action<>::Bind<&MachineGunBehaviour::OnShootAction>(this));
    if (_reloadAction) _reloadAction->Subscribe(Engine::Action<>::Bind<&MachineGunBehaviour::OnReloadAction>(this));
    if (_isReloading) _isReloading->Subscribe(Engine::Action<bool>::Bind<&MachineGunBehaviour::OnReloadingChanged>(this));
}

void MachineGunBehaviour::Disable(IEntity&) {
    // Through OnReloadingChanged this also lowers IsReloading on the animator. A reload cut short
    // before OnAmmoClipInsert leaves the patron count as it was.
    if (_isReloading) _isReloading->SetValue(false);
}

void MachineGunBehaviour::Dispose(IEntity&) {
    if (_capacityStat) _capacityStat->Unsubscribe(Engine::Action<float>::Bind<&MachineGunBehaviour::OnCapacityChanged>(this));
    if (_animatorDispatcher) {
        _animatorDispatcher->UnsubscribeOnEvent(AMMO_CLIP_INSERT, Engine::Action<>::Bind<&MachineGunBehaviour::OnAmmoClipInsert>(this));
        _animatorDispatcher->UnsubscribeOnEvent(STOP_RELOADING, Engine::Action<>::Bind<&MachineGunBehaviour::OnStopReloading>(this));
    }
    if (_chargingTimer) _chargingTimer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&MachineGunBehaviour::OnChargingCompleted>(this));
    if (_shootAction) _shootAction->Unsubscribe(Engine::Action<>::Bind<&MachineGunBehaviour::OnShootAction>(this));
    if (_reloadAction) _reloadAction->Unsubscribe(Engine::Action<>::Bind<&MachineGunBehaviour::OnReloadAction>(this));
    if (_isReloading) _isReloading->Unsubscribe(Engine::Action<bool>::Bind<&MachineGunBehaviour::OnReloadingChanged>(this));
}

void MachineGunBehaviour::OnCapacityChanged(float capacity) {
    // The loaded count is left alone: when the capacity goes from 30 to 45, a gun with 30 in keeps
    // 30 until the next clip is inserted.
    if (_maxPatronsCount) _maxPatronsCount->SetValue(static_cast<int>(std::floor(capacity)));
}

// The whole magazine is filled by this one event, but the reloading flag stays raised until
// OnStopReloading.
void MachineGunBehaviour::OnAmmoClipInsert() {
    if (_patronsCount && _maxPatronsCount) _patronsCount->SetValue(_maxPatronsCount->Value());
}

void MachineGunBehaviour::OnStopReloading() {
    if (_isReloading) _isReloading->SetValue(false);
}

void MachineGunBehaviour::OnChargingCompleted() {
    if (_isCharging) _isCharging->SetValue(false);
    // The charge flag is lowered first, then an empty magazine starts its reload without waiting
    // for another press.
    if (_patronsCount && _patronsCount->Value() == 0) TryReload();
}

void MachineGunBehaviour::OnShootAction() {
    if (_canShoot && _canShoot->Value()) Shoot();
}

void MachineGunBehaviour::OnReloadingChanged(bool reloading) {
    if (!_animator) return;
    _animator->SetFloat("ReloadingSpeed", ReloadingSpeed(*_gun, OPTIMAL_GUN_WEIGHT, MIN_RELOADING_TIME, MAX_RELOADING_TIME));
    _animator->SetBool("IsReloading", reloading);
}

void MachineGunBehaviour::SetChargingPeriod(float shotsPerMinute) {
    if (!_chargingTimer) return;
    // The negated comparison also catches NaN, which a plain test for zero or less would let
    // through.
    if (!(shotsPerMinute > 0.0f)) {
        // 60 / 0 would stop the gun for ever (or let it fire without pause): the last period stays.
        LogErrorOnce(fmt::format("Fire rate of {0} is {1} shots per minute: the charging time stays {2} s", _gun ? _gun->Name() : std::string(),
                                 shotsPerMinute, _chargingTimer->GetDuration()));
        return;
    }
    // A rate of 600 shots per minute gives 60 / 600 = 0.1 seconds between shots.
    const float seconds = 60.0f / shotsPerMinute;
    _chargingTimer->SetDuration(seconds);
    _chargingTimer->SetTime(seconds);
}

bool MachineGunBehaviour::TryReload() {
    if (!_gun || WeaponUseCases::IsFullPatrons(*_gun)) return false;
    if (_isReloading) _isReloading->SetValue(true);
    return true;
}

bool MachineGunBehaviour::IsInfinityAmmo() {
    if (!_isInfinityAmmo && _gun) _isInfinityAmmo = WeaponAPI::GetIsInfinityAmmo(*_gun);
    return _isInfinityAmmo && _isInfinityAmmo->Value();
}

// Works out the range in which the accuracy value moves. With damage 20 and balance 40 the ratio
// is 0.5; taking a floor rate of 4, a spread rate of 1 and an angle of 10 as examples, the value
// starts at 10, loses 0.5 a shot and stops at 8. A ratio of 0 makes floor and maximum equal.
void MachineGunBehaviour::InitAccuracy() {
    const float balance = StatValue(WeaponAPI::GetBalanceStat(*_gun));
    float ratio = 0.0f;
    if (balance == 0.0f)
        LogErrorOnce(fmt::format("Balance of {0} is 0: its accuracy does not drop with shots", _gun->Name()));
    else
        ratio = StatValue(CoreAPI::GetDamageStat(*_gun)) / balance;
    _maxAccuracy = StatValue(WeaponAPI::GetShootAngleStat(*_gun));
    _currentAccuracy->SetValue(_maxAccuracy);
    _minAccuracy = std::max(0.0f, _maxAccuracy - ACCURACY_FLOOR_RATE * ratio);
    _spreadPerShoot = SPREAD_RATE * ratio;
}

void MachineGunBehaviour::Shoot() {
    if (!_gun) return;
    // A maximum of 0 means not worked out yet, so the stats are read at the first shot. While the
    // angle stat itself is 0, each shot works it out again.
    if (_maxAccuracy == 0.0f) InitAccuracy();
    if (!IsInfinityAmmo() && _patronsCount) WeaponUseCases::TakePatron(*_patronsCount);
    if (_isCharging) _isCharging->SetValue(true);
    if (_animator) _animator->SetTrigger("Shoot");
    ShootGunUseCases::Shoot(*_gun, BulletTemplate(*_gun));
    // The period is renewed before the timer starts, so a changed fire rate already holds for the
    // pause after this shot.
    if (_chargingPeriod) SetChargingPeriod(_chargingPeriod->Value());
    if (_chargingTimer) _chargingTimer->ResetAndStart();
    // Lowered after the shot, so the first one is made at the maximum. From 10 with a step of 0.5
    // and a floor of 8, four shots reach 8 and later ones stay there.
    _currentAccuracy->SetValue(std::max(_minAccuracy, _currentAccuracy->Value() - _spreadPerShoot));
    _spreadRecoveryTime = 0.0f;
    if (const auto shot = WeaponAPI::GetShootEvent(*_gun)) shot->Invoke();
}

void MachineGunBehaviour::OnUpdate(IEntity&, float deltaTime) {
    float accuracy = _currentAccuracy->Value();
    // Exact comparison works because the value is set to _maxAccuracy itself, by InitAccuracy and
    // by the cut below, and is not left to reach it by adding steps.
    if (accuracy == _maxAccuracy) return;
    // The delay is tested against the time gathered in earlier updates. With steps of 0.1 s and a
    // delay of 0.25 s, the third update brings the time to 0.3 and the fourth is the first to
    // raise the value. Every shot restarts this wait.
    if (_spreadRecoveryTime > SPREAD_RECOVERY_DELAY) accuracy += SPREAD_RECOVERY_SPEED * deltaTime;
    if (accuracy > _maxAccuracy) {
        _currentAccuracy->SetValue(_maxAccuracy);
        return;
    }
    _currentAccuracy->SetValue(accuracy);
    _spreadRecoveryTime += deltaTime;
}

static const Engine::TypeRegistration<ShootGunBehaviour> s_shotgun{"Game::Gameplay::ShootGunBehaviour"};
static const Engine::TypeRegistration<ShootGunShootBehaviour> s_shotgunShoot{"Game::Gameplay::ShootGunShootBehaviour"};
static const Engine::TypeRegistration<MachineGunBehaviour> s_machineGun{"Game::Gameplay::MachineGunBehaviour"};

} // namespace Game::Gameplay
