#pragma once

#include <array>
#include <memory>

#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/Player/Life/TriggerSensor.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// An acid puddle's damage: a player-tagged entity that steps in takes a hit at once, then one per
// attack-timer period while it stays; leaving, or no player collider left in the box, stops the
// hits. Hits carry the puddle's Damage, source None, type Default.
class PuddleBehaviour final : public virtual Corvel::Entities::IEntityInit,
                              public virtual Corvel::Entities::IEntityDispose,
                              public virtual Corvel::Entities::IEntityUpdate {
public:
    static constexpr int PLAYER_COLLIDERS_COUNT = 20;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

private:
    using ColliderPtr = std::shared_ptr<Engine::Physics::Collider>;

    void OnEntered(const ColliderPtr& collider);
    void OnExited(const ColliderPtr& collider);
    void OnAttackTimerCompleted();
    void Hit();
    bool HasPlayerInside();

    std::shared_ptr<Corvel::Elements::IReactiveVariable<Corvel::Entities::EntityPtr>> _targetEntity;
    std::shared_ptr<TriggerSensor> _triggerSensor;
    std::shared_ptr<Corvel::Elements::Timer> _attackTimer;
    std::shared_ptr<TriggerSensor> _sensor;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::array<ColliderPtr, PLAYER_COLLIDERS_COUNT> _overlaps;
};

} // namespace Game::Gameplay
