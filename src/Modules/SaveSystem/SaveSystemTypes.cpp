/*
 * Registers the save settings type under its qualified name during static initialisation.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Modules/SaveSystem/SaveLoadSettings.h"

namespace Modules::SaveSystem {

static const Engine::TypeRegistration<SaveLoadSettings> s_settings{"Modules::SaveSystem::SaveLoadSettings"};

} // namespace Modules::SaveSystem
