#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Game::Meta {

// Starts and finishes camp building upgrades and holds building levels.
class BuildingUpgradeController : public Engine::Component, public virtual Corvel::Contexts::ISystem {};

} // namespace Game::Meta
