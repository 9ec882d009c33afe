#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Gameplay/Player/Weapon/EffectInfo.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Elements/Variables/IVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityFixedUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// Flies the bullet's root along MoveDirection at MoveSpeed every fixed step, unless paused. A bullet
// without IsPaused is never paused.
class ProjectileMovementBehaviour : public virtual Corvel::Entities::IEntityInit,
                                    public virtual Corvel::Entities::IEntityFixedUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnFixedUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

private:
    std::shared_ptr<Engine::Transform> _transform;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _moveSpeed;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _moveDirection;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isPaused;
};

// Counts the distance flown every frame, unless paused; at ShootDistance raises DeathAction and
// starts counting again from 0.
class ProjectileDestroyBehaviour : public virtual Corvel::Entities::IEntityInit,
                                   public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _distance;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _shootDistance;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _moveSpeed;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _moveDirection;
    std::shared_ptr<Corvel::Elements::IEvent<>> _destroyAction;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isPaused;
};

// The end of a bullet: on DeathAction it hides, leaves its trail's last particle, pauses and waits
// for AttackDelayTimer; then it shows again, unpauses and goes back to the pool. A second death
// before the timer ends restarts the wait.
class BulletPoolDespawnBehaviour : public virtual Corvel::Entities::IEntityInit,
                                   public virtual Corvel::Entities::IEntityDispose {
public:
    BulletPoolDespawnBehaviour() = default;
    BulletPoolDespawnBehaviour(const std::shared_ptr<Engine::GameObject>& bulletVisual,
                               const std::shared_ptr<Engine::Rendering::ParticleSystem>& bulletParticleTrail)
        : _bulletVisual(bulletVisual), _bulletParticleTrail(bulletParticleTrail) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<BulletPoolDespawnBehaviour> type);

private:
    void OnDeath();
    void OnTimerCompleted();

    std::shared_ptr<Corvel::Elements::IEvent<>> _destroyAction;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::weak_ptr<Engine::GameObject> _bulletVisual;
    std::weak_ptr<Engine::Rendering::ParticleSystem> _bulletParticleTrail;
    std::shared_ptr<Corvel::Elements::Timer> _timer;
};

// On DeathAction shows the effect held in DeathEffect (turned by its direction rule, with one of its
// clips) at the bullet, then clears DeathEffect.
class ShowDestroyHitEffectBehaviour : public virtual Corvel::Entities::IEntityInit,
                                      public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnDeath();

    std::shared_ptr<Corvel::Elements::IVariable<std::shared_ptr<EffectInfo>>> _effectInfo;
    std::shared_ptr<Engine::Transform> _entityTransform;
    std::shared_ptr<Corvel::Elements::IEvent<>> _destroyAction;
};

} // namespace Game::Gameplay
