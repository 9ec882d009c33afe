// Data names of the element installers and of the element types only they hold.
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/AndExpression_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/EntityAndExpression_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/EntityEvent_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/EntityReactiveList_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/Event_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/ReactiveBool_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/ReactiveEntity_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/ReactiveFloat_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/ReactiveInt_EntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Installers/Timer_EntityInstaller.h"

namespace Corvel::Extensions {
namespace {

template <class T>
using Registration = Engine::TypeRegistration<T>;

// Each constant here registers its type when its constructor runs during static initialization.
// Nothing refers to these objects by name, so they take effect only if this translation unit is
// linked in; from a static library the linker may leave it out. AndExpression<EntityPtr> has no
// entry: EntityAndExpression_EntityInstaller creates it in Install and has no field that holds it.
const Registration<Elements::AndExpression<>> s_andExpression{"Corvel::Elements::AndExpression<>"};
// The name spells EntityPtr out as a shared_ptr of IEntity. The compiler does not compare this
// string with the template argument, so the two must be kept in step by hand.
const Registration<Elements::Event<Entities::EntityPtr>> s_entityEvent{
    "Corvel::Elements::Event<std::shared_ptr<Corvel::Entities::IEntity>>"};

// Data refers to an installer by this string, so renaming the class alone does not change the data
// name.
const Registration<AndExpression_EntityInstaller> s_andExpressionInstaller{"Corvel::Extensions::AndExpression_EntityInstaller"};
const Registration<EntityAndExpression_EntityInstaller> s_entityAndExpressionInstaller{
    "Corvel::Extensions::EntityAndExpression_EntityInstaller"};
const Registration<EntityEvent_EntityInstaller> s_entityEventInstaller{"Corvel::Extensions::EntityEvent_EntityInstaller"};
const Registration<EntityReactiveList_EntityInstaller> s_entityListInstaller{
    "Corvel::Extensions::EntityReactiveList_EntityInstaller"};
const Registration<Event_EntityInstaller> s_eventInstaller{"Corvel::Extensions::Event_EntityInstaller"};
// The bool, float and int installers declare no Register of their own, because they add no fields
// to their base.
const Registration<ReactiveBool_EntityInstaller> s_boolInstaller{"Corvel::Extensions::ReactiveBool_EntityInstaller"};
const Registration<ReactiveFloat_EntityInstaller> s_floatInstaller{"Corvel::Extensions::ReactiveFloat_EntityInstaller"};
const Registration<ReactiveInt_EntityInstaller> s_intInstaller{"Corvel::Extensions::ReactiveInt_EntityInstaller"};
const Registration<ReactiveEntity_EntityInstaller> s_entityInstaller{"Corvel::Extensions::ReactiveEntity_EntityInstaller"};
const Registration<Timer_EntityInstaller> s_timerInstaller{"Corvel::Extensions::Timer_EntityInstaller"};

} // namespace
} // namespace Corvel::Extensions
