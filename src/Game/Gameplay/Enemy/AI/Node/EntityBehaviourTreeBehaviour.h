/*
 * Connects an entity's update loop to its behaviour tree: the entity calls OnUpdate, which
 * forwards the delta time to the tree. The entity argument is ignored because the tree was already
 * built over its entity.
 */
#pragma once

#include <memory>

#include "Game/Gameplay/Enemy/AI/Node/EntityBehaviourTree.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// Ticks the enemy's tree once per entity update with the frame's delta time.
class EntityBehaviourTreeBehaviour final : public virtual Corvel::Entities::IEntityUpdate {
public:
    explicit EntityBehaviourTreeBehaviour(std::shared_ptr<EntityBehaviourTree> behaviourTree)
        : _behaviourTree(std::move(behaviourTree)) {}

    void OnUpdate(Corvel::Entities::IEntity&, float deltaTime) override {
        // A null tree makes the update do nothing.
        if (_behaviourTree) _behaviourTree->Update(deltaTime);
    }

    const std::shared_ptr<EntityBehaviourTree>& BehaviourTree() const noexcept { return _behaviourTree; }

private:
    std::shared_ptr<EntityBehaviourTree> _behaviourTree;
};

} // namespace Game::Gameplay
