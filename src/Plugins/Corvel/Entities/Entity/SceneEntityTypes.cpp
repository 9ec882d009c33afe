// Data names of the entity scene components.
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"
#include "Plugins/Corvel/Entities/Installers/ComponentEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Corvel::Entities {
namespace {

// These constants are constructed during static initialisation, with no call from this code. The
// compiler does not check a string against its class, so renaming a class leaves its string as it
// was.
const Engine::TypeRegistration<SceneEntity> s_sceneEntityType{"Corvel::Entities::SceneEntity"};
const Engine::TypeRegistration<SceneEntityProxy> s_proxyType{"Corvel::Entities::SceneEntityProxy"};
const Engine::TypeRegistration<SceneEntityInstallerBase> s_installerBaseType{"Corvel::Entities::SceneEntityInstallerBase"};
const Engine::TypeRegistration<SceneEntityInstaller> s_installerType{"Corvel::Entities::SceneEntityInstaller"};
// A plain installer record, not a scene component itself: the component is the value it holds.
const Engine::TypeRegistration<ComponentEntityInstaller> s_componentType{"Corvel::Entities::ComponentEntityInstaller"};

} // namespace
} // namespace Corvel::Entities
