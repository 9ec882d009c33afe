#pragma once

#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// Guards one pattern's branch: SUCCESS while the drawn pattern is this node's index.
class CanUseSelectionPatternNode final : public Corvel::Extensions::EntityBehaviourNode {
public:
    CanUseSelectionPatternNode(std::string name, int patternIndex) : EntityBehaviourNode(std::move(name)), _patternIndex(patternIndex) {}

protected:
    State OnUpdate(Corvel::Entities::IEntity& source, float deltaTime) override;

private:
    int _patternIndex;
};

} // namespace Game::Gameplay
