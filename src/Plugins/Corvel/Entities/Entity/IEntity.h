#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Internal/TypedValueMap.h"
#include "Plugins/Corvel/Entities/Internal/TypedValueReads.h"
#include "Plugins/Corvel/Entities/Internal/IndexedSet.h"

namespace Corvel::Entities {

using BehaviourPtr = std::shared_ptr<IEntityBehaviour>;

// An object with a name, integer tags, values under integer keys and behaviours. Events are
// reached through accessors (`entity.OnValueAdded().Subscribe(...)`) so that forwarding
// implementations hand out the owned entity's events. The entity argument of every event is the
// plain Entity that raised it.
class IEntity : public virtual Engine::Object, public TypedValueReads<IEntity> {
public:
    using TagSet = IndexedSet<int>;
    using ValueMap = TypedValueMap;
    using BehaviourSet = IndexedSet<BehaviourPtr>;

    using LifecycleEvent = Engine::Signal<>;
    using TickEvent = Engine::Signal<float>;
    using TagEvent = Engine::Signal<IEntity&, int>;
    using ValueEvent = Engine::Signal<IEntity&, int, const Engine::ObjectPtr&>;
    using BehaviourEvent = Engine::Signal<IEntity&, const BehaviourPtr&>;
    using ClearedEvent = Engine::Signal<IEntity&>;

    // An entity without a name has the empty name.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;

    virtual LifecycleEvent& OnInitialized() = 0;
    virtual LifecycleEvent& OnDisposed() = 0;
    virtual LifecycleEvent& OnEnabled() = 0;
    virtual LifecycleEvent& OnDisabled() = 0;
    virtual TickEvent& OnUpdate() = 0;
    virtual TickEvent& OnFixedUpdate() = 0;
    virtual TickEvent& OnLateUpdate() = 0;

    virtual bool Initialized() const = 0;
    virtual bool Enabled() const = 0;

    // Tags.
    virtual TagEvent& OnTagAdded() = 0;
    virtual TagEvent& OnTagDeleted() = 0;
    virtual ClearedEvent& OnTagsCleared() = 0;
    virtual const TagSet& Tags() const = 0;
    virtual bool HasTag(int tag) const = 0;
    virtual bool AddTag(int tag) = 0;
    virtual bool DelTag(int tag) = 0;
    virtual void ClearTags() = 0;

    // Values.
    virtual ValueEvent& OnValueAdded() = 0;
    virtual ValueEvent& OnValueDeleted() = 0;
    virtual ValueEvent& OnValueChanged() = 0;
    virtual ClearedEvent& OnValuesCleared() = 0;
    virtual const ValueMap& Values() const = 0;

    using TypedValueReads<IEntity>::GetValue;
    using TypedValueReads<IEntity>::TryGetValue;
    // The value; a missing key throws Engine::KeyNotFoundException.
    virtual Engine::ObjectPtr GetValue(int id) const = 0;
    virtual bool TryGetValue(int id, Engine::ObjectPtr& value) const = 0;

    // Adds only when the key is absent; never overwrites.
    virtual bool AddValue(int id, Engine::ObjectPtr value) = 0;
    virtual bool DelValue(int id) = 0;
    virtual bool DelValue(int id, Engine::ObjectPtr& removed) = 0;
    // Adds (raising OnValueAdded) or replaces (raising OnValueChanged, also for the same value).
    virtual void SetValue(int id, Engine::ObjectPtr value) = 0;
    virtual void SetValue(int id, Engine::ObjectPtr value, Engine::ObjectPtr& previous) = 0;
    virtual bool HasValue(int id) const = 0;
    virtual void ClearValues() = 0;

    // Behaviours.
    virtual BehaviourEvent& OnBehaviourAdded() = 0;
    virtual BehaviourEvent& OnBehaviourDeleted() = 0;
    virtual ClearedEvent& OnBehavioursCleared() = 0;
    virtual const BehaviourSet& Behaviours() const = 0;
    virtual bool AddBehaviour(const BehaviourPtr& behaviour) = 0;
    virtual bool DelBehaviour(const BehaviourPtr& behaviour) = 0;
    virtual bool HasBehaviour(const BehaviourPtr& behaviour) const = 0;
    virtual void ClearBehaviours() = 0;
};

using EntityPtr = std::shared_ptr<IEntity>;

} // namespace Corvel::Entities
