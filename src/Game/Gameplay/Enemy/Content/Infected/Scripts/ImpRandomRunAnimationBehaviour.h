#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Enemy {

// Picks one of the run cycles once per entity: "RunIndex" uniformly in [0, animationCount).
// Data: "animationCount" (2).
class ImpRandomRunAnimationBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ImpRandomRunAnimationBehaviour> type) {
        type.Field("animationCount", &ImpRandomRunAnimationBehaviour::_animationCount);
    }

private:
    int _animationCount = 2;
};

} // namespace Game::Enemy
