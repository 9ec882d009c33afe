#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay {

static const Engine::TypeRegistration<PlayerSpawner> s_type{"Game::Gameplay::PlayerSpawner"};

} // namespace Game::Gameplay
