#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// Holds while the attack timer (MeleeAPI.AttackTimer) is not running, or, with isCompleted off,
// while it runs. Bound to the timer the entity holds when the function is made. Data: "isCompleted".
class AttackTimerCondition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    AttackTimerCondition() = default;
    explicit AttackTimerCondition(bool isCompleted) : _isCompleted(isCompleted) {}

    Callback Create(Corvel::Entities::IEntity& entity) const override {
        auto timer = Require(Corvel::Objects::MeleeAPI::GetAttackTimer(entity), "AttackTimer");
        return Callback([timer, isCompleted = _isCompleted] { return isCompleted ? !timer->IsPlaying() : timer->IsPlaying(); });
    }

    static void Register(Engine::TypeBuilder<AttackTimerCondition> type) {
        type.Field("isCompleted", &AttackTimerCondition::_isCompleted);
    }

private:
    bool _isCompleted = true;
};

} // namespace Game::Gameplay
