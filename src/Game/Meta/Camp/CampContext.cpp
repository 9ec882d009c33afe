/*
 * Registers the camp context's type with the engine by name.
 */
#include "Game/Meta/Camp/CampContext.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Meta {

static const Engine::TypeRegistration<CampContext> s_type{"Game::Meta::CampContext"};

} // namespace Game::Meta
