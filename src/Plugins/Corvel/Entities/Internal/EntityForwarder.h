/*
 * Answers the entity interface by asking ForwardTarget() for an Entity on each call and repeating
 * the call on it. No state is kept here: names, tags, values, behaviours and subscriptions belong
 * to the target. References returned by getters and event accessors are the target's own, so they
 * last no longer than it keeps them valid.
 */
#pragma once

#include <string>
#include <utility>

#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Entities {

// Implements every entity operation by forwarding to the Entity that ForwardTarget() names, events
// included, so subscribers receive that Entity. Scene components that stand for an entity derive
// from it.
class EntityForwarder : public virtual IEntity {
public:
    using IEntity::GetValue;
    using IEntity::TryGetValue;

    const std::string& Name() const override { return ForwardTarget().Name(); }
    void SetName(std::string name) override { ForwardTarget().SetName(std::move(name)); }

    // A subscription made through this accessor sits on the Entity that was the target at that
    // moment, so unsubscribing works only while ForwardTarget() still names the same one.
    LifecycleEvent& OnInitialized() override { return ForwardTarget().OnInitialized(); }
    LifecycleEvent& OnDisposed() override { return ForwardTarget().OnDisposed(); }
    LifecycleEvent& OnEnabled() override { return ForwardTarget().OnEnabled(); }
    LifecycleEvent& OnDisabled() override { return ForwardTarget().OnDisabled(); }
    TickEvent& OnUpdate() override { return ForwardTarget().OnUpdate(); }
    TickEvent& OnFixedUpdate() override { return ForwardTarget().OnFixedUpdate(); }
    TickEvent& OnLateUpdate() override { return ForwardTarget().OnLateUpdate(); }

    bool Initialized() const override { return ForwardTarget().Initialized(); }
    bool Enabled() const override { return ForwardTarget().Enabled(); }

    TagEvent& OnTagAdded() override { return ForwardTarget().OnTagAdded(); }
    TagEvent& OnTagDeleted() override { return ForwardTarget().OnTagDeleted(); }
    ClearedEvent& OnTagsCleared() override { return ForwardTarget().OnTagsCleared(); }
    const TagSet& Tags() const override { return ForwardTarget().Tags(); }
    bool HasTag(int tag) const override { return ForwardTarget().HasTag(tag); }
    bool AddTag(int tag) override { return ForwardTarget().AddTag(tag); }
    bool DelTag(int tag) override { return ForwardTarget().DelTag(tag); }
    void ClearTags() override { ForwardTarget().ClearTags(); }

    ValueEvent& OnValueAdded() override { return ForwardTarget().OnValueAdded(); }
    ValueEvent& OnValueDeleted() override { return ForwardTarget().OnValueDeleted(); }
    ValueEvent& OnValueChanged() override { return ForwardTarget().OnValueChanged(); }
    ClearedEvent& OnValuesCleared() override { return ForwardTarget().OnValuesCleared(); }
    // The typed GetValue<T> and TryGetValue<T> reads go through Values(), so this override leads
    // them to the target's map. The using declarations above keep those templates visible, since
    // the overrides of the same names would otherwise hide them.
    const ValueMap& Values() const override { return ForwardTarget().Values(); }
    Engine::ObjectPtr GetValue(int id) const override { return ForwardTarget().GetValue(id); }
    bool TryGetValue(int id, Engine::ObjectPtr& value) const override { return ForwardTarget().TryGetValue(id, value); }
    bool AddValue(int id, Engine::ObjectPtr value) override { return ForwardTarget().AddValue(id, std::move(value)); }
    bool DelValue(int id) override { return ForwardTarget().DelValue(id); }
    // `removed` goes on by reference, so the target writes straight into the caller's variable, as
    // with `previous` in SetValue.
    bool DelValue(int id, Engine::ObjectPtr& removed) override { return ForwardTarget().DelValue(id, removed); }
    void SetValue(int id, Engine::ObjectPtr value) override { ForwardTarget().SetValue(id, std::move(value)); }
    void SetValue(int id, Engine::ObjectPtr value, Engine::ObjectPtr& previous) override {
        ForwardTarget().SetValue(id, std::move(value), previous);
    }
    bool HasValue(int id) const override { return ForwardTarget().HasValue(id); }
    void ClearValues() override { ForwardTarget().ClearValues(); }

    BehaviourEvent& OnBehaviourAdded() override { return ForwardTarget().OnBehaviourAdded(); }
    BehaviourEvent& OnBehaviourDeleted() override { return ForwardTarget().OnBehaviourDeleted(); }
    ClearedEvent& OnBehavioursCleared() override { return ForwardTarget().OnBehavioursCleared(); }
    const BehaviourSet& Behaviours() const override { return ForwardTarget().Behaviours(); }
    bool AddBehaviour(const BehaviourPtr& behaviour) override { return ForwardTarget().AddBehaviour(behaviour); }
    bool DelBehaviour(const BehaviourPtr& behaviour) override { return ForwardTarget().DelBehaviour(behaviour); }
    bool HasBehaviour(const BehaviourPtr& behaviour) const override { return ForwardTarget().HasBehaviour(behaviour); }
    void ClearBehaviours() override { ForwardTarget().ClearBehaviours(); }

protected:
    // Const yet returns a mutable Entity, because const queries and mutating calls share it. A
    // reference cannot report a missing target, so an implementation must have an Entity to give
    // whenever a member is called. No member may be called from this class's constructor or
    // destructor, where the derived override is not in place.
    virtual Entity& ForwardTarget() const = 0;
};

} // namespace Corvel::Entities
