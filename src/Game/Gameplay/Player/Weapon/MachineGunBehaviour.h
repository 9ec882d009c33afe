/*
 * Runs one weapon entity's firing, reloading and accuracy from four entity callbacks: Init,
 * OnUpdate, Disable and Dispose. Requests arrive through the shoot and reload events, while
 * animator events and the charging timer report progress back through private handlers. The
 * ammunition counts and state flags are shared reactive objects, so other holders of the same
 * objects see every change.
 */
#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/ReactiveStats/IReactiveStat.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDisable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// The automatic gun: shots at a rate in shots per minute, a whole-magazine reload driven by the
// gun animator's events, and an accuracy that drops with every shot and recovers after a pause.
class MachineGunBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                  public virtual Corvel::Entities::IEntityUpdate,
                                  public virtual Corvel::Entities::IEntityDisable,
                                  public virtual Corvel::Entities::IEntityDispose {
public:
    static constexpr float OPTIMAL_GUN_WEIGHT = 3.4f;
    static constexpr float MIN_RELOADING_TIME = 1.6f;
    static constexpr float MAX_RELOADING_TIME = 6.0f;
    static constexpr float SPREAD_RECOVERY_SPEED = 40.0f;
    static constexpr float SPREAD_RECOVERY_DELAY = 0.4f;
    static constexpr float SPREAD_RATE = 2.0f;
    static constexpr float ACCURACY_FLOOR_RATE = 20.0f;
    // Has the same text as the constant in MagazineReloadAnimationBehaviour but is defined
    // separately, so renaming the animation event means changing both.
    static constexpr const char* AMMO_CLIP_INSERT = "ammoClip_insert";
    static constexpr const char* STOP_RELOADING = "stopReloading";

    void Init(Corvel::Entities::IEntity& weapon) override;
    void OnUpdate(Corvel::Entities::IEntity& weapon, float deltaTime) override;
    void Disable(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;

    // The charging timer lasts 60 / shots-per-minute seconds (and stands complete).
    void SetChargingPeriod(float shotsPerMinute);
    bool TryReload();
    void Shoot();

    // Safe to call before Init, when it gives 0, because the accuracy object is created with the
    // behaviour.
    float CurrentAccuracy() const { return _currentAccuracy->Value(); }

private:
    void InitAccuracy();
    void OnCapacityChanged(float capacity);
    void OnAmmoClipInsert();
    void OnStopReloading();
    void OnChargingCompleted();
    void OnShootAction();
    // Drops the bool from TryReload, so whoever raised the event is not told whether a reload
    // began.
    void OnReloadAction() { TryReload(); }
    void OnReloadingChanged(bool reloading);
    bool IsInfinityAmmo();

    // A non-owning pointer, null until set; the entity must outlive every use of it.
    Corvel::Entities::IEntity* _gun = nullptr;
    std::shared_ptr<IReactiveStat<float>> _capacityStat;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isCharging;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isReloading;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> _maxPatronsCount;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> _patronsCount;
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canShoot;
    // The one reactive member that exists from construction; the other shared pointers here start
    // null and must be assigned before they are dereferenced.
    std::shared_ptr<Corvel::Elements::ReactiveFloat> _currentAccuracy = std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f);
    // These four accuracy figures are plain floats that start at zero, so they mean nothing until
    // they have been worked out for the gun.
    float _maxAccuracy = 0.0f;
    float _minAccuracy = 0.0f;
    float _spreadPerShoot = 0.0f;
    float _spreadRecoveryTime = 0.0f;
    std::shared_ptr<AnimatorDispatcher> _animatorDispatcher;
    std::shared_ptr<Engine::Animation::Animator> _animator;
    // At 600 shots per minute it lasts 60 / 600 = 0.1 seconds, so a higher rate gives a shorter
    // wait between shots.
    std::shared_ptr<Corvel::Elements::Timer> _chargingTimer;
    std::shared_ptr<Corvel::Elements::IConst<float>> _chargingPeriod;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isInfinityAmmo;
    std::shared_ptr<Corvel::Elements::IEvent<>> _shootAction;
    std::shared_ptr<Corvel::Elements::IEvent<>> _reloadAction;
};

} // namespace Game::Gameplay
