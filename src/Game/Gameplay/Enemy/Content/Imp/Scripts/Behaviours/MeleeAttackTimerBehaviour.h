/*
 * Declares a behaviour that handles the start and the completion of an entity's melee attack.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// IsAttacking holds exactly while the melee-attack timer runs.
class MeleeAttackTimerBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<MeleeAttackTimerBehaviour>) {}

private:
    void OnMeleeAttackStarted();
    void OnMeleeAttackCompleted();

    // The two handlers take no arguments, so this pointer is how they reach the entity.
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
