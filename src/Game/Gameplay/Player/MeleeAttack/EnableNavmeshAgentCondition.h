#pragma once

#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The body's navigation agent is enabled.
class EnableNavmeshAgentCondition : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
