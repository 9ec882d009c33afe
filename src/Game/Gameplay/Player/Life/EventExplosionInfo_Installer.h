#pragma once

#include <memory>

#include "Game/Gameplay/Player/Abilities/ExplosionInfo.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds an event of explosions (a new one unless data gives it) under the configured key. Data: "id", "value".
class EventExplosionInfo_Installer : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::Event<ExplosionInfo>> {
public:
    EventExplosionInfo_Installer() : ValueEntityInstaller(std::make_shared<Corvel::Elements::Event<ExplosionInfo>>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
