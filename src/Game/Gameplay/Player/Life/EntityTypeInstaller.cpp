/*
 * Makes a separate variable for each entity at install, starting from the configured kind, so a
 * later change to the kind of one entity leaves the installer and other entities as they were.
 */
#include "Game/Gameplay/Player/Life/EntityTypeInstaller.h"

#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

void EntityTypeInstaller::Install(Corvel::Entities::IEntity& entity) {
    Corvel::Objects::CoreAPI::AddEntityType(entity, std::make_shared<Corvel::Elements::ReactiveVariable<Game::Gameplay::EntityType>>(_entityType));
}

void EntityTypeInstaller::Register(Engine::TypeBuilder<EntityTypeInstaller> type) { type.Field("entityType", &EntityTypeInstaller::_entityType); }

static const Engine::TypeRegistration<EntityTypeInstaller> s_type{"EntityTypeInstaller"};
