#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

// Gives the entity its kind (CoreAPI.EntityType) as a new reactive variable. Data: "entityType".
class EntityTypeInstaller : public virtual Corvel::Entities::IEntityInstaller {
public:
    EntityTypeInstaller() = default;
    explicit EntityTypeInstaller(Game::Gameplay::EntityType entityType) : _entityType(entityType) {}

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<EntityTypeInstaller> type);

private:
    Game::Gameplay::EntityType _entityType = Game::Gameplay::EntityType::None;
};
