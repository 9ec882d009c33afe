/*
 * Connects one enemy's death to a scene event and keeps a flag that tells others the death was
 * seen. The enemy is held weakly, so the trigger does not prolong its life.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

// Raises its scene event the first time its enemy dies.
class EnemyDeathTrigger : public Engine::Component {
public:
    bool IsDeadSeen() const noexcept { return _isDead; }
    void SetEnemy(const std::shared_ptr<Corvel::Entities::SceneEntity>& enemy) { _enemy = enemy; }
    Engine::UI::UIEvent<>& IsDeadEvent() noexcept { return _isDeadEvent; }

    static void Register(Engine::TypeBuilder<EnemyDeathTrigger> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void IsDead();

    std::weak_ptr<Corvel::Entities::SceneEntity> _enemy;
    Engine::UI::UIEvent<> _isDeadEvent;
    bool _isDead = false;
    // Shared, so the event object stays valid here even after the enemy is gone.
    std::shared_ptr<Corvel::Elements::IEvent<>> _deathEvent;
};
