/*
 * Carries one polymorphic entity behaviour from data to the entity that Install is called on; the
 * concrete class is chosen by the data, not here.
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

// The hero's footstep sounds.
class PlayerAudioInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<PlayerAudioInstaller> type) {
        type.Field("stepAudioBehaviour", &PlayerAudioInstaller::_stepAudioBehaviour);
    }

    // Has no default, so it is null when the data leaves it out.
    std::shared_ptr<Corvel::Entities::IEntityBehaviour> _stepAudioBehaviour;
};

} // namespace Game::Gameplay
