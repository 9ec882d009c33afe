#pragma once

#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// An event of an entity under its configured key.
class EventEntityInstaller final
    : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::Event<Corvel::Entities::EntityPtr>> {};

} // namespace Game::Gameplay
