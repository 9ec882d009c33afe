#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The melee reload starts when the melee attack ends.
class MeleeAttackReloadBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<MeleeAttackReloadBehaviour>) {}

private:
    void OnMeleeAttackCompleted();

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
