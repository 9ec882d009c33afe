#pragma once

#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The kick cooldown (MeleeAttackReloadTimer) is completed.
class KickReloadCondition : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Gameplay
