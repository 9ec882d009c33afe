/*
 * Declares an installer whose mask and behaviour come from data, while its starting numbers are
 * fixed in code.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/LayerMask.h"
#include "Game/Gameplay/Player/Abilities/ElectricFieldAbilityBehaviour.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// Max's electric field: its mask, duration 3, period and electric damage 1, and the field's
// behaviour. Data: "abilityMask", "electricFieldAbilityBehaviour".
class HeroMaxInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    // These three are compile-time constants and are not registered as fields, so data can't
    // change them; a new value needs a rebuild.
    static constexpr float ABILITY_DURATION = 3.0f;
    static constexpr float PERIOD_DAMAGE = 1.0f;
    static constexpr float ELECTRIC_DAMAGE = 1.0f;

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<HeroMaxInstaller> type) {
        type.Field("abilityMask", &HeroMaxInstaller::_abilityMask)
            .Field("electricFieldAbilityBehaviour", &HeroMaxInstaller::_electricFieldAbilityBehaviour);
    }

    Engine::LayerMask _abilityMask;
    // Null until the data supplies it, since no default object is made here.
    std::shared_ptr<ElectricFieldAbilityBehaviour> _electricFieldAbilityBehaviour;
};

} // namespace Game::Gameplay
