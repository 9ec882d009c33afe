// Data names of the entity records, predicates, aspects and behaviour-tree node assets.
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset_Entity.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/BehaviourEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/ElementEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/IEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/ScriptableEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/TagEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/ValueEntityAspect.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Condition.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Selector.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNodeAsset_Sequence.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/IEntityBehaviourNodeAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/EntityConditionAsset_Entity_Enabled.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/EntityConditionAsset_Entity_HasAllTags.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/EntityConditionAsset_Entity_HasTag.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/EntityConditionAsset_Entity_Initialized.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset_Entity.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/EntityPredicate_HasTag.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate_Entity.h"

namespace Corvel::Extensions {
namespace {

// Shortens the lines below. Each constant ties one type to its name in data as static objects are
// constructed, so nothing has to read it afterwards. The string is separate from the C++ name:
// renaming a class leaves its data name alone, while a changed string no longer matches data
// written with the old one.
template <class T>
using Registration = Engine::TypeRegistration<T>;
using Entities::IEntity;
using Entities::IEntityBehaviour;

// A template is named per instantiation: this line covers the form without arguments, and another
// argument list needs a line of its own.
const Registration<IEntityActionAsset<>> s_actionAsset{"Corvel::Extensions::IEntityActionAsset<>"};
// This interface lives in Corvel::Entities, unlike its neighbours, and its data name says so.
const Registration<Entities::IEntityActionAsset_Entity> s_actionAssetEntity{"Corvel::Entities::IEntityActionAsset_Entity"};

const Registration<IEntityConditionAsset<>> s_conditionAsset{"Corvel::Extensions::IEntityConditionAsset<>"};
// Amounts to a function record from EntityPtr to bool, a different type from the argumentless
// record above, so neither can stand in for the other.
const Registration<IEntityConditionAsset_Entity> s_conditionAssetEntity{"Corvel::Extensions::IEntityConditionAsset_Entity"};
// Enabled and Initialized have no settings, so naming the type in data is enough to configure
// them.
const Registration<EntityConditionAsset_Entity_Enabled> s_enabled{"Corvel::Extensions::EntityConditionAsset_Entity_Enabled"};
const Registration<EntityConditionAsset_Entity_Initialized> s_initialized{
    "Corvel::Extensions::EntityConditionAsset_Entity_Initialized"};
const Registration<EntityConditionAsset_Entity_HasTag> s_hasTag{"Corvel::Extensions::EntityConditionAsset_Entity_HasTag"};
const Registration<EntityConditionAsset_Entity_HasAllTags> s_hasAllTags{
    "Corvel::Extensions::EntityConditionAsset_Entity_HasAllTags"};

// The element type of the condition node's list, so a predicate listed there must derive from it.
const Registration<IEntityPredicate> s_predicate{"Corvel::Extensions::IEntityPredicate"};
const Registration<IEntityPredicate_Entity> s_predicateEntity{"Corvel::Extensions::IEntityPredicate_Entity"};
const Registration<EntityPredicate_HasTag> s_predicateHasTag{"Corvel::Extensions::EntityPredicate_HasTag"};

const Registration<IEntityAspect> s_aspect{"Corvel::Extensions::IEntityAspect"};
const Registration<TagEntityAspect> s_tagAspect{"Corvel::Extensions::TagEntityAspect"};
// With Engine::Object as T the value can be any engine object, added under a key but not as a
// behaviour.
const Registration<ValueEntityAspect<Engine::Object>> s_valueAspect{"Corvel::Extensions::ValueEntityAspect<Engine::Object>"};
// Here one object is both stored under the key and added as a behaviour, so T is the behaviour
// interface.
const Registration<ElementEntityAspect<IEntityBehaviour>> s_elementAspect{
    "Corvel::Extensions::ElementEntityAspect<Corvel::Entities::IEntityBehaviour>"};
// Takes no key: the behaviour is added without being stored as a value.
const Registration<BehaviourEntityAspect<IEntityBehaviour>> s_behaviourAspect{
    "Corvel::Extensions::BehaviourEntityAspect<Corvel::Entities::IEntityBehaviour>"};
const Registration<ScriptableEntityAspectBase> s_scriptableAspectBase{"Corvel::Extensions::ScriptableEntityAspectBase"};
const Registration<ScriptableEntityAspect> s_scriptableAspect{"Corvel::Extensions::ScriptableEntityAspect"};

const Registration<AI::IBehaviourNodeAsset<IEntity>> s_nodeAssetInterface{
    "Corvel::AI::IBehaviourNodeAsset<Corvel::Entities::IEntity>"};
// The child lists of selector and sequence assets hold this type, not the AI interface it extends.
const Registration<IEntityBehaviourNodeAsset> s_entityNodeAssetInterface{"Corvel::Extensions::IEntityBehaviourNodeAsset"};
const Registration<EntityBehaviourNodeAsset> s_entityNodeAsset{"Corvel::Extensions::EntityBehaviourNodeAsset"};
// This asset and the two after it implement the entity interface without deriving from
// EntityBehaviourNodeAsset, so a field meant to accept them has to use the interface type.
const Registration<EntityBehaviourNodeAsset_Condition> s_conditionNodeAsset{
    "Corvel::Extensions::EntityBehaviourNodeAsset_Condition"};
const Registration<EntityBehaviourNodeAsset_Selector> s_selectorNodeAsset{"Corvel::Extensions::EntityBehaviourNodeAsset_Selector"};
const Registration<EntityBehaviourNodeAsset_Sequence> s_sequenceNodeAsset{"Corvel::Extensions::EntityBehaviourNodeAsset_Sequence"};

} // namespace
} // namespace Corvel::Extensions
