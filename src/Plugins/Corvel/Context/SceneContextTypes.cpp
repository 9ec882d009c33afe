// Data names of the context scene components.
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Context/Installers/ComponentInstaller.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstaller.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"
#include "Plugins/Corvel/Context/SceneContext.h"

namespace Corvel::Contexts {
namespace {

// These objects are built during static initialization, in the order written, and tie each type to
// the name data uses for it. Changing a string breaks data that holds the old name. The installer
// base has its own entry although it is abstract.
const Engine::TypeRegistration<SceneContext> s_sceneContextType{"Corvel::Contexts::SceneContext"};
const Engine::TypeRegistration<SceneContextInstallerBase> s_installerBaseType{"Corvel::Contexts::SceneContextInstallerBase"};
const Engine::TypeRegistration<SceneContextInstaller> s_installerType{"Corvel::Contexts::SceneContextInstaller"};
const Engine::TypeRegistration<ComponentInstaller> s_componentType{"Corvel::Contexts::ComponentInstaller"};

} // namespace
} // namespace Corvel::Contexts
