#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Plugins/Corvel/Entities/Behaviours/IEntityFixedUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityLateUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Internal/TickList.h"

namespace Corvel::Entities {

// The plain entity. Its owner drives the lifecycle (Init, Enable, Disable, Dispose) and the
// ticks; repeated or out-of-order lifecycle calls are silent no-ops.
class Entity : public virtual IEntity {
public:
    using ValueList = std::vector<std::pair<int, Engine::ObjectPtr>>;

    Entity() = default;
    // Copies the given members; for a key given twice the first value is kept.
    explicit Entity(std::string name, const std::vector<int>& tags = {}, const ValueList& values = {},
                    const std::vector<BehaviourPtr>& behaviours = {});

    using IEntity::GetValue;
    using IEntity::TryGetValue;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

    LifecycleEvent& OnInitialized() override { return _onInitialized; }
    LifecycleEvent& OnDisposed() override { return _onDisposed; }
    LifecycleEvent& OnEnabled() override { return _onEnabled; }
    LifecycleEvent& OnDisabled() override { return _onDisabled; }
    TickEvent& OnUpdate() override { return _onUpdate; }
    TickEvent& OnFixedUpdate() override { return _onFixedUpdate; }
    TickEvent& OnLateUpdate() override { return _onLateUpdate; }

    bool Initialized() const override { return _initialized; }
    bool Enabled() const override { return _enabled; }

    TagEvent& OnTagAdded() override { return _onTagAdded; }
    TagEvent& OnTagDeleted() override { return _onTagDeleted; }
    ClearedEvent& OnTagsCleared() override { return _onTagsCleared; }
    const TagSet& Tags() const override { return _tags; }
    bool HasTag(int tag) const override { return _tags.Contains(tag); }
    bool AddTag(int tag) override;
    bool DelTag(int tag) override;
    void ClearTags() override;

    ValueEvent& OnValueAdded() override { return _onValueAdded; }
    ValueEvent& OnValueDeleted() override { return _onValueDeleted; }
    ValueEvent& OnValueChanged() override { return _onValueChanged; }
    ClearedEvent& OnValuesCleared() override { return _onValuesCleared; }
    const ValueMap& Values() const override { return _values; }
    Engine::ObjectPtr GetValue(int id) const override;
    bool TryGetValue(int id, Engine::ObjectPtr& value) const override;
    bool AddValue(int id, Engine::ObjectPtr value) override;
    bool DelValue(int id) override;
    bool DelValue(int id, Engine::ObjectPtr& removed) override;
    void SetValue(int id, Engine::ObjectPtr value) override;
    void SetValue(int id, Engine::ObjectPtr value, Engine::ObjectPtr& previous) override;
    bool HasValue(int id) const override { return _values.Contains(id); }
    void ClearValues() override;

    BehaviourEvent& OnBehaviourAdded() override { return _onBehaviourAdded; }
    BehaviourEvent& OnBehaviourDeleted() override { return _onBehaviourDeleted; }
    ClearedEvent& OnBehavioursCleared() override { return _onBehavioursCleared; }
    const BehaviourSet& Behaviours() const override { return _behaviours; }
    bool AddBehaviour(const BehaviourPtr& behaviour) override;
    bool DelBehaviour(const BehaviourPtr& behaviour) override;
    bool HasBehaviour(const BehaviourPtr& behaviour) const override { return _behaviours.Contains(behaviour); }
    void ClearBehaviours() override;

    void Init();
    void Enable();
    void Disable();
    void Dispose();

    void Update(float deltaTime);
    void FixedUpdate(float deltaTime);
    void LateUpdate(float deltaTime);

private:
    void AddToTickLists(const BehaviourPtr& behaviour);
    void RemoveFromTickLists(const BehaviourPtr& behaviour);

    std::string _name;

    LifecycleEvent _onInitialized;
    LifecycleEvent _onEnabled;
    LifecycleEvent _onDisabled;
    LifecycleEvent _onDisposed;
    TickEvent _onUpdate;
    TickEvent _onFixedUpdate;
    TickEvent _onLateUpdate;

    bool _initialized = false;
    bool _enabled = false;

    // While enabled: exactly the behaviours with each tick role, in the order enabled or added.
    TickList<IEntityUpdate> _updates;
    TickList<IEntityFixedUpdate> _fixedUpdates;
    TickList<IEntityLateUpdate> _lateUpdates;

    TagEvent _onTagAdded;
    TagEvent _onTagDeleted;
    ClearedEvent _onTagsCleared;
    TagSet _tags;

    ValueEvent _onValueAdded;
    ValueEvent _onValueDeleted;
    ValueEvent _onValueChanged;
    ClearedEvent _onValuesCleared;
    ValueMap _values;

    BehaviourEvent _onBehaviourAdded;
    BehaviourEvent _onBehaviourDeleted;
    ClearedEvent _onBehavioursCleared;
    BehaviourSet _behaviours;
};

} // namespace Corvel::Entities
