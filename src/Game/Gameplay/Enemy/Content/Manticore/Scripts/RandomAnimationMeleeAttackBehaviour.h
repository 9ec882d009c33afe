#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Each melee request picks one of the strike animations: "MeleeAttackIndex" random in
// [0, randomAttackCount). Data: "randomAttackCount".
class RandomAnimationMeleeAttackBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void SetRandomAttackCount(int count) noexcept { _randomAttackCount = count; }

    static void Register(Engine::TypeBuilder<RandomAnimationMeleeAttackBehaviour> type) {
        type.Field("randomAttackCount", &RandomAnimationMeleeAttackBehaviour::_randomAttackCount);
    }

private:
    void OnMeleeAttack();

    int _randomAttackCount = 0;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
