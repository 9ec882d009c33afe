/*
 * Registers the camp dialog table's type by name during static initialization.
 */
#include "Game/Meta/DialogSystem/AllCampDialogsConfig.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Meta {

static const Engine::TypeRegistration<AllCampDialogsConfig> s_type{"Game::Meta::AllCampDialogsConfig"};

} // namespace Game::Meta
