#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Life/HitPointsInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/Event_Entity.h"
#include "Game/Gameplay/Resists/IResistProvider.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The life values that heroes and enemies share: death request and event, hit points (through
// their installer), resistances, take-damage request and event, healing and revive requests,
// invulnerability, effect flags and the full-health test, and the behaviours that turn damage
// into hit points and death.
class EntityLifeInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<EntityLifeInstaller> type) {
        type.Field("hitPointsInstaller", &EntityLifeInstaller::_hitPointsInstaller)
            .Field("deathAction", &EntityLifeInstaller::_deathAction)
            .Field("resistProvider", &EntityLifeInstaller::_resistProvider);
    }

    std::shared_ptr<HitPointsInstaller> _hitPointsInstaller = std::make_shared<HitPointsInstaller>();
    std::shared_ptr<Event_Entity> _deathAction = std::make_shared<Event_Entity>();
    std::shared_ptr<IResistProvider> _resistProvider;
};

} // namespace Game::Gameplay
