#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// True when the agent has a path and its remaining distance is below stoppingDistance.
// Data: "stoppingDistance" (0.5).
class IsDestinationReached final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override;

    static void Register(Engine::TypeBuilder<IsDestinationReached> type) {
        type.Field("stoppingDistance", &IsDestinationReached::_stoppingDistance);
    }

private:
    float _stoppingDistance = 0.5f;
};

} // namespace Game::Gameplay
