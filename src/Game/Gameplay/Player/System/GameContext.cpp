/*
 * Registers GameContext under its plain name, without a namespace.
 */
#include "Game/Gameplay/Player/System/GameContext.h"

#include "Engine/Data/TypeRegistration.h"

static const Engine::TypeRegistration<GameContext> s_type{"GameContext"};
