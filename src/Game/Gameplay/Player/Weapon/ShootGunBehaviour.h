/*
 * Declares a gun driven from two sides: shoot and reload actions come in as events, while named
 * animation events report a loaded patron and the end of the pump cycle. Its state sits in shared
 * reactive variables instead of plain fields, so any other holder of the same variables sees the
 * changes. Init, Disable and Dispose are the entity's entry points, and the private handlers carry
 * the work in between.
 */
#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/ReactiveStats/IReactiveStat.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDisable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The pump-action gun: a magazine sized by the capacity stat, a pump cycle after each shot that
// ends with the animation's "prepare_end", and a shell-by-shell reload ("patron_load") that a shot
// press ends when a shell is in.
class ShootGunBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                public virtual Corvel::Entities::IEntityDisable,
                                public virtual Corvel::Entities::IEntityDispose {
public:
    static constexpr float OPTIMAL_GUN_WEIGHT = 3.7f;
    static constexpr float MIN_RELOADING_TIME = 0.4f;
    static constexpr float MAX_RELOADING_TIME = 2.0f;
    // These two strings must equal the event names in the animation data; renaming one side alone
    // leaves the matching handler without calls.
    static constexpr const char* PATRON_LOAD = "patron_load";
    static constexpr const char* PREPARE_END = "prepare_end";

    void Init(Corvel::Entities::IEntity& weapon) override;
    void Disable(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;

    // Starts a reload unless the magazine is full.
    bool TryReload();
    void Shoot();

private:
    void OnCapacityChanged(float capacity);
    void OnPatronLoad();
    void OnPrepareEnd();
    void OnShootAction();
    // Drops the result of TryReload, because an event without arguments has nobody to report it
    // to.
    void OnReloadAction() { TryReload(); }
    void OnReloadingChanged(bool reloading);
    std::shared_ptr<Engine::Animation::Animator> GunAnimator() const;
    bool IsInfinityAmmo();

    // Not owned: a plain pointer to the weapon, valid only as long as the entity itself lives.
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<IReactiveStat<float>> _capacityStat;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isCharging;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isReloading;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> _maxPatronsCount;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<int>> _patronsCount;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isInfinityAmmo;
    // Several conditions joined by "and", so one false condition is enough to block a shot.
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canShoot;
    std::shared_ptr<Corvel::Elements::IEvent<>> _shootAction;
    std::shared_ptr<Corvel::Elements::IEvent<>> _reloadAction;
    std::shared_ptr<Corvel::Elements::IEvent<>> _shootEvent;
    std::shared_ptr<AnimatorDispatcher> _animatorDispatcher;
    std::shared_ptr<Engine::Animation::Animator> _animator;
};

} // namespace Game::Gameplay
