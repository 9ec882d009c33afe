#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Weapon/Installers/TimerEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// A configured timer (ticked by the entity, running its completion actions) under a configured
// key: a grenade's fuse, a puddle's life. Data: "id", "timer".
class Timer_Installer : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<Timer_Installer> type) {
        type.Field("id", &Timer_Installer::_id).Field("timer", &Timer_Installer::_timer);
    }

    int _id = -1;
    std::shared_ptr<TimerEntityInstaller> _timer = std::make_shared<TimerEntityInstaller>();
};

} // namespace Game::Gameplay
