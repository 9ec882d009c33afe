#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// The grip reload timer the entity holds at creation has completed: the Imp may grip again.
class NotGripReloadCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<NotGripReloadCondition>) {}
};

} // namespace Game::Gameplay
