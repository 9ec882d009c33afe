/*
 * Registers SceneField by name with the engine's type system during static initialisation.
 */
#include "Game/Utils/SceneField.h"

#include "Engine/Data/TypeRegistration.h"

static const Engine::TypeRegistration<SceneField> s_type{"SceneField"};
