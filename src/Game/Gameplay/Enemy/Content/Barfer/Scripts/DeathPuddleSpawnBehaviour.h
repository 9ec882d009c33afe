#pragma once

#include <memory>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// An acid ball that dies over ground leaves a puddle there with the ball's period damage and life.
// Data: "puddleTemplate".
class DeathPuddleSpawnBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    void SetPuddleTemplate(std::shared_ptr<Engine::ObjectTemplate> puddle) { _puddleTemplate = std::move(puddle); }

    static void Register(Engine::TypeBuilder<DeathPuddleSpawnBehaviour> type) {
        type.Field("puddleTemplate", &DeathPuddleSpawnBehaviour::_puddleTemplate);
    }

private:
    void OnDeath();

    std::shared_ptr<Engine::ObjectTemplate> _puddleTemplate;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
