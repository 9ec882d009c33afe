#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Infected/Infected_EnemyPlacer/InfectedIdleAnimation.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Enemy {

// Starts the Infected in its idle pose unless a placer already chose one ("IdleTypeIndex" not 0).
// Data: "idleAnimation".
class Infected_AnimationStarter final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    void SetIdleAnimation(InfectedIdleAnimation animation) noexcept { _idleAnimation = animation; }

    static void Register(Engine::TypeBuilder<Infected_AnimationStarter> type) {
        type.Field("idleAnimation", &Infected_AnimationStarter::_idleAnimation);
    }

private:
    InfectedIdleAnimation _idleAnimation = InfectedIdleAnimation::Idle;
};

} // namespace Game::Enemy
