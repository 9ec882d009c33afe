#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The Imp's melee hit on the "meleeAttack" event: the target takes Damage when it stands strictly
// within MeleeAttackDistance, measured in three dimensions.
class MeleeAttackBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<MeleeAttackBehaviour>) {}

private:
    void OnMeleeAttack();

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
