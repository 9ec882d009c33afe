#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// Lisa's heal: the heal percentage (0 to 100; the hero stat overwrites it), then the heal.
// Data: "healPercent".
class HealAbilityInstaller : public virtual Corvel::Entities::IEntityInstaller {
public:
    static constexpr float DEFAULT_HEAL_PERCENT = 10.0f;

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<HealAbilityInstaller> type) {
        type.Field("healPercent", &HealAbilityInstaller::_healPercent);
    }

    float _healPercent = DEFAULT_HEAL_PERCENT;
};

} // namespace Game::Gameplay
