/*
 * Gives a hero two separate jump events and a jump force.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The jump request, event and force of a hero.
class HeroEntityJumpInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<HeroEntityJumpInstaller> type) {
        type.Field("jumpForce", &HeroEntityJumpInstaller::_jumpForce);
    }

    // Copied into a new reactive variable during Install, so changing this field afterwards does
    // not affect a hero that is already installed.
    float _jumpForce = 1.0f;
};

} // namespace Game::Gameplay
