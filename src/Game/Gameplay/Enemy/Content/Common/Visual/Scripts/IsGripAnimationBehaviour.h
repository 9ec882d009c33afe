#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// IsGrip drives the animator's "IsGrip" for the entity's lifetime.
class IsGripAnimationBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<IsGripAnimationBehaviour>) {}
};

} // namespace Game::Gameplay
