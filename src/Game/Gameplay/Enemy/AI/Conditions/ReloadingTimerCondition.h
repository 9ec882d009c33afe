#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// Holds once the attack cooldown (WeaponAPI.ReloadingTimer) has reached its duration. Bound to the
// timer the entity holds when the function is made.
class ReloadingTimerCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override {
        auto timer = Require(Corvel::Objects::WeaponAPI::GetReloadingTimer(entity), "ReloadingTimer");
        return Callback([timer] { return timer->IsCompleted(); });
    }

    static void Register(Engine::TypeBuilder<ReloadingTimerCondition>) {}
};

} // namespace Game::Gameplay
