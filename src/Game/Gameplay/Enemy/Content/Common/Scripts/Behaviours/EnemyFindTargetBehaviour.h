#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityFixedUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Every physics step: an enemy without a target takes the nearest one it sees.
class EnemyFindTargetBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                       public virtual Corvel::Entities::IEntityFixedUpdate {
public:
    void Init(Corvel::Entities::IEntity&) override {}
    void OnFixedUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    static void Register(Engine::TypeBuilder<EnemyFindTargetBehaviour>) {}
};

} // namespace Game::Gameplay
