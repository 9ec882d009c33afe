#pragma once

#include <limits>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/Player/Life/TriggerSensor.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The fire puddle: lit when its life timer starts, it keeps a puddle effect on every entity inside
// and sets on fire those that stay (a burn that outlasts the stay by the burn duration, with a fire
// visual); its death request puts it out. Data: "fireOnEnemy".
class FireMolotovBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    // A puddle effect lasts until its entity leaves.
    static constexpr float ENDLESS_DURATION = std::numeric_limits<float>::max();
    // The fire visual fades this long after its burn before it goes back to the pool.
    static constexpr float FIRE_VISUAL_RETURN_DELAY = 2.0f;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<FireMolotovBehaviour> type) {
        type.Field("fireOnEnemy", &FireMolotovBehaviour::_fireOnEnemy);
    }

    std::shared_ptr<Engine::ObjectTemplate> _fireOnEnemy;

private:
    using ColliderPtr = std::shared_ptr<Engine::Physics::Collider>;

    void OnLifeTimerStarted();
    void OnDeath();
    void OnEntered(const ColliderPtr& collider);
    void OnExited(const ColliderPtr& collider);
    void OnStay(const ColliderPtr& collider);
    void Enter(Corvel::Entities::IEntity& entity);
    void Exit(Corvel::Entities::IEntity& entity);
    void Burn(Corvel::Entities::IEntity& entity);
    void ShowFire(Corvel::Entities::IEntity& entity, const std::shared_ptr<Corvel::Elements::Timer>& burnTimer);

    std::shared_ptr<TriggerSensor> _triggerSensor;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _puddleDamagePerSecond;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _effectBurnDuration;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _effectDamagePerSecond;
    std::shared_ptr<Engine::Physics::Collider> _collider;
    std::shared_ptr<Corvel::Elements::Timer> _lifeTimer;
    std::shared_ptr<Corvel::Elements::IEvent<>> _deathAction;
};

} // namespace Game::Gameplay
