/*
 * Bundles two independent timer installers into one installer for an entity, both exposed by name
 * to data. Each part is itself an installer, so its update mode and completion actions are
 * configured on that part and not here.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Weapon/Installers/TimerEntityInstaller.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The melee timers and request of a hero.
class MeleeAttackInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<MeleeAttackInstaller> type) {
        type.Field("actionTimer", &MeleeAttackInstaller::_actionTimer)
            .Field("reloadTimer", &MeleeAttackInstaller::_reloadTimer);
    }

    // Default-built, so it starts with its own timer, an empty action list and UPDATE mode until
    // data says otherwise.
    std::shared_ptr<TimerEntityInstaller> _actionTimer = std::make_shared<TimerEntityInstaller>();
    std::shared_ptr<TimerEntityInstaller> _reloadTimer = std::make_shared<TimerEntityInstaller>();
};

} // namespace Game::Gameplay
