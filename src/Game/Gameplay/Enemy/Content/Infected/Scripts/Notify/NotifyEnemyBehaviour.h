#pragma once

#include <memory>

#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/EnemyNotifyData.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Enemy {

// An alert from another enemy: take its target at once (replacing any) and mark IsNotified, so the
// wind-up is skipped.
class NotifyEnemyBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                   public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;
    void OnNotified(EnemyNotifyData data);

private:
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> _targetEntity;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isNotified;
};

} // namespace Game::Enemy
