#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// IsJumping drives the animator's "IsJumping" for the entity's lifetime.
class ImpJumpAnimationBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ImpJumpAnimationBehaviour>) {}
};

} // namespace Game::Gameplay
