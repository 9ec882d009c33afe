// Data names of the entity configuration types.
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Installers/EntityInstallerGroup.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/TagEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Corvel::Entities {
namespace {

const Engine::TypeRegistration<IEntityBehaviour> s_behaviourType{"Corvel::Entities::IEntityBehaviour"};
// An abstract interface, so an object registered under one of the derived types below stands
// wherever a list holds this type.
const Engine::TypeRegistration<IEntityInstaller> s_installerType{"Corvel::Entities::IEntityInstaller"};
const Engine::TypeRegistration<EntityInstallerGroup> s_groupType{"Corvel::Entities::EntityInstallerGroup"};
const Engine::TypeRegistration<TagEntityInstaller> s_tagType{"Corvel::Entities::TagEntityInstaller"};
// The empty argument list selects the void specialisation, whose data fields are `key` and
// `value`; the typed template names its first field `id` instead.
const Engine::TypeRegistration<ValueEntityInstaller<>> s_valueType{"Corvel::Entities::ValueEntityInstaller"};

} // namespace
} // namespace Corvel::Entities
