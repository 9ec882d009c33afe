#pragma once

#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The minimum push time (PushTimer) is over.
class CompletedPushTimerAction_Asset : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
