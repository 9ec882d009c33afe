#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Enemy/AI/Node/EntityBehaviourTree.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/IEntityBehaviourNodeAsset.h"

namespace Game::Gameplay {

// Builds the enemy's tree from its node-asset graph at install and adds the behaviour that ticks
// it. Data: "entityBehaviourNodeAsset".
class EnemyBehaviourTreeInstaller : public virtual Corvel::Entities::IEntityInstaller {
public:
    EnemyBehaviourTreeInstaller() = default;
    explicit EnemyBehaviourTreeInstaller(std::shared_ptr<Corvel::Extensions::IEntityBehaviourNodeAsset> root)
        : _entityBehaviourNodeAsset(std::move(root)) {}

    // Throws ArgumentNullException when the graph has no root (a template error).
    void Install(Corvel::Entities::IEntity& entity) override;

    const std::shared_ptr<EntityBehaviourTree>& BehaviourTree() const noexcept { return _behaviourTree; }

    static void Register(Engine::TypeBuilder<EnemyBehaviourTreeInstaller> type);

private:
    std::shared_ptr<Corvel::Extensions::IEntityBehaviourNodeAsset> _entityBehaviourNodeAsset;
    std::shared_ptr<EntityBehaviourTree> _behaviourTree;
};

} // namespace Game::Gameplay
