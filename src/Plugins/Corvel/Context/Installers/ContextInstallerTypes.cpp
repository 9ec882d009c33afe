// Data names of the context configuration types.
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Context/Installers/GroupInstaller.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"
#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Corvel::Contexts {
namespace {

// These objects are constructed during static initialization and not used again here. The two
// interfaces are the element types of GroupInstaller's lists, so they are registered along with
// it.
const Engine::TypeRegistration<ISystem> s_systemType{"Corvel::Contexts::ISystem"};
const Engine::TypeRegistration<IContextInstaller> s_installerType{"Corvel::Contexts::IContextInstaller"};
const Engine::TypeRegistration<GroupInstaller> s_groupType{"Corvel::Contexts::GroupInstaller"};

} // namespace
} // namespace Corvel::Contexts
