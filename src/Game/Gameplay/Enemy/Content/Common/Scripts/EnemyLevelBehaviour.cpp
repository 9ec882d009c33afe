/*
 * Connects an entity's reactive level to the values a species derives from it. Install supplies
 * the level, Init applies the fixed values and then the level's, and later changes go through the
 * same OnLevelChanged path.
 */
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"

#include "Game/Codegen/CoreAPI.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;

void EnemyLevelBehaviour::Install(Corvel::Entities::IEntity& entity, const std::shared_ptr<EnemyLevelBehaviour>& behaviour) {
    if (!behaviour) return;
    behaviour->_entity = &entity;
    // Added before the behaviour, so the level is already there when Init looks it up.
    CoreAPI::AddLevel(entity, std::make_shared<Corvel::Elements::ReactiveVariable<int>>(behaviour->_level));
    entity.AddBehaviour(behaviour);
}

void EnemyLevelBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    ApplyUnchangedValues(entity);
    auto level = CoreAPI::GetLevel(entity);
    if (!level) return;
    // Kept for the entity's life: the value lives on the same entity.
    level->Subscribe(Engine::Action<int>::Bind<&EnemyLevelBehaviour::OnLevelChanged>(this));
    // Applies the current level directly, without waiting for a first change.
    OnLevelChanged(level->Value());
}

void EnemyLevelBehaviour::OnLevelChanged(int level) {
    if (_entity) ApplyLevel(*_entity, level);
}

} // namespace Game::Gameplay
