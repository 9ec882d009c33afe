/*
 * Registers VolumeBlur with the engine's type data under its qualified name.
 */
#include "Game/Gameplay/Player/UI/VolumeBlur.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay {

static const Engine::TypeRegistration<VolumeBlur> s_type{"Game::Gameplay::VolumeBlur"};

} // namespace Game::Gameplay
