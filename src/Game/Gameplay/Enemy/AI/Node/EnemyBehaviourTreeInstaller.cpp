/*
 * Turns a node-asset graph into a running tree for one entity: the root asset creates the nodes,
 * the tree binds them to the entity, and an added behaviour drives it.
 */
#include "Game/Gameplay/Enemy/AI/Node/EnemyBehaviourTreeInstaller.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Enemy/AI/Node/EntityBehaviourTreeBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

void EnemyBehaviourTreeInstaller::Install(Corvel::Entities::IEntity& entity) {
    if (!_entityBehaviourNodeAsset) throw Engine::ArgumentNullException("entityBehaviourNodeAsset");
    auto root = _entityBehaviourNodeAsset->Create();
    // Installer and behaviour share this tree. Installing again replaces the installer's pointer,
    // while the earlier behaviour keeps its own tree.
    _behaviourTree = std::make_shared<EntityBehaviourTree>(std::move(root), entity);
    entity.AddBehaviour(std::make_shared<EntityBehaviourTreeBehaviour>(_behaviourTree));
}

void EnemyBehaviourTreeInstaller::Register(Engine::TypeBuilder<EnemyBehaviourTreeInstaller> type) {
    type.Field("entityBehaviourNodeAsset", &EnemyBehaviourTreeInstaller::_entityBehaviourNodeAsset);
}

static const Engine::TypeRegistration<EnemyBehaviourTreeInstaller> s_type{"Game::Gameplay::EnemyBehaviourTreeInstaller"};

} // namespace Game::Gameplay
