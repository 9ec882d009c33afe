#pragma once

#include <memory>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// At the projectile's death a puddle from the pool lies on the movement surface below it and takes
// the projectile's life time and molotov numbers. Data: "puddlePrefab".
class DeathMolotovPuddleSpawnBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<DeathMolotovPuddleSpawnBehaviour> type) {
        type.Field("puddlePrefab", &DeathMolotovPuddleSpawnBehaviour::_puddlePrefab);
    }

    std::shared_ptr<Engine::ObjectTemplate> _puddlePrefab;

private:
    void OnDeath();

    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _deathEvent;
};

} // namespace Game::Gameplay
