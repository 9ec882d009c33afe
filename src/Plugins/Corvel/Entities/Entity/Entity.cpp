#include "Plugins/Corvel/Entities/Entity/Entity.h"

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDisable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityEnable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Corvel::Entities {
namespace {

// Lifecycle passes walk the live set; a change made by a role is an error of the caller.
template <class Visit>
void WalkLive(const IEntity::BehaviourSet& behaviours, Visit&& visit) {
    const auto version = behaviours.Version();
    for (std::size_t i = 0; i < behaviours.SlotCount(); ++i) {
        const BehaviourPtr* slot = behaviours.SlotAt(i);
        if (!slot) continue;
        const BehaviourPtr behaviour = *slot; // the slot may move if a role changes the set
        visit(behaviour);
        behaviours.CheckVersion(version);
    }
}

} // namespace

Entity::Entity(std::string name, const std::vector<int>& tags, const ValueList& values,
               const std::vector<BehaviourPtr>& behaviours)
    : _name(std::move(name)) {
    for (int tag : tags) _tags.Add(tag);
    for (const auto& [key, value] : values) _values.TryAdd(key, value);
    for (const auto& behaviour : behaviours)
        if (behaviour) _behaviours.Add(behaviour);
}

// Tags

bool Entity::AddTag(int tag) {
    if (!_tags.Add(tag)) return false;
    _onTagAdded.Invoke(*this, tag);
    return true;
}

bool Entity::DelTag(int tag) {
    if (!_tags.Remove(tag)) return false;
    _onTagDeleted.Invoke(*this, tag);
    return true;
}

void Entity::ClearTags() {
    if (_tags.Empty()) return;
    _tags.Clear();
    _onTagsCleared.Invoke(*this);
}

// Values

Engine::ObjectPtr Entity::GetValue(int id) const {
    const Engine::ObjectPtr* value = _values.Find(id);
    if (!value) throw Engine::KeyNotFoundException("The given key '" + std::to_string(id) + "' was not present in the dictionary.");
    return *value;
}

bool Entity::TryGetValue(int id, Engine::ObjectPtr& value) const {
    const Engine::ObjectPtr* stored = _values.Find(id);
    value = stored ? *stored : nullptr;
    return stored != nullptr;
}

bool Entity::AddValue(int id, Engine::ObjectPtr value) {
    if (!_values.TryAdd(id, value)) return false;
    _onValueAdded.Invoke(*this, id, value);
    return true;
}

bool Entity::DelValue(int id) {
    Engine::ObjectPtr removed;
    return DelValue(id, removed);
}

bool Entity::DelValue(int id, Engine::ObjectPtr& removed) {
    if (!_values.Remove(id, &removed)) return false;
    _onValueDeleted.Invoke(*this, id, removed);
    return true;
}

void Entity::SetValue(int id, Engine::ObjectPtr value) {
    Engine::ObjectPtr previous;
    SetValue(id, std::move(value), previous);
}

void Entity::SetValue(int id, Engine::ObjectPtr value, Engine::ObjectPtr& previous) {
    const bool added = _values.Set(id, value, &previous);
    if (added)
        _onValueAdded.Invoke(*this, id, value);
    else
        _onValueChanged.Invoke(*this, id, value);
}

void Entity::ClearValues() {
    if (_values.Empty()) return;
    _values.Clear();
    _onValuesCleared.Invoke(*this);
}

// Behaviours

void Entity::AddToTickLists(const BehaviourPtr& behaviour) {
    if (auto update = std::dynamic_pointer_cast<IEntityUpdate>(behaviour)) _updates.Add(std::move(update));
    if (auto fixedUpdate = std::dynamic_pointer_cast<IEntityFixedUpdate>(behaviour)) _fixedUpdates.Add(std::move(fixedUpdate));
    if (auto lateUpdate = std::dynamic_pointer_cast<IEntityLateUpdate>(behaviour)) _lateUpdates.Add(std::move(lateUpdate));
}

void Entity::RemoveFromTickLists(const BehaviourPtr& behaviour) {
    if (auto* update = dynamic_cast<IEntityUpdate*>(behaviour.get())) _updates.Remove(update);
    if (auto* fixedUpdate = dynamic_cast<IEntityFixedUpdate*>(behaviour.get())) _fixedUpdates.Remove(fixedUpdate);
    if (auto* lateUpdate = dynamic_cast<IEntityLateUpdate*>(behaviour.get())) _lateUpdates.Remove(lateUpdate);
}

bool Entity::AddBehaviour(const BehaviourPtr& behaviour) {
    if (!behaviour || !_behaviours.Add(behaviour)) return false;
    const BehaviourPtr keep = behaviour; // the caller's reference may be one a role drops
    if (_initialized)
        if (auto* init = dynamic_cast<IEntityInit*>(keep.get())) init->Init(*this);
    if (_enabled) {
        if (auto* enable = dynamic_cast<IEntityEnable*>(keep.get())) enable->Enable(*this);
        AddToTickLists(keep);
    }
    _onBehaviourAdded.Invoke(*this, keep);
    return true;
}

bool Entity::DelBehaviour(const BehaviourPtr& behaviour) {
    if (!behaviour || !_behaviours.Remove(behaviour)) return false;
    const BehaviourPtr keep = behaviour;
    if (_enabled) {
        RemoveFromTickLists(keep);
        if (auto* disable = dynamic_cast<IEntityDisable*>(keep.get())) disable->Disable(*this);
    }
    if (_initialized)
        if (auto* dispose = dynamic_cast<IEntityDispose*>(keep.get())) dispose->Dispose(*this);
    _onBehaviourDeleted.Invoke(*this, keep);
    return true;
}

// Each removed behaviour leaves as DelBehaviour lets it go (out of the tick lists, then its
// disable and dispose roles), but one event is raised for them all.
void Entity::ClearBehaviours() {
    if (_behaviours.Empty()) return;
    std::vector<BehaviourPtr> removed(_behaviours.begin(), _behaviours.end());
    _behaviours.Clear();
    _updates.Clear();
    _fixedUpdates.Clear();
    _lateUpdates.Clear();
    for (const BehaviourPtr& behaviour : removed) {
        if (_enabled)
            if (auto* disable = dynamic_cast<IEntityDisable*>(behaviour.get())) disable->Disable(*this);
        if (_initialized)
            if (auto* dispose = dynamic_cast<IEntityDispose*>(behaviour.get())) dispose->Dispose(*this);
    }
    _onBehavioursCleared.Invoke(*this);
}

// Lifecycle

void Entity::Init() {
    if (_initialized) return;
    WalkLive(_behaviours, [this](const BehaviourPtr& b) {
        if (auto* init = dynamic_cast<IEntityInit*>(b.get())) init->Init(*this);
    });
    _initialized = true;
    _onInitialized.Invoke();
}

void Entity::Enable() {
    if (_enabled) return;
    if (!_initialized) Init();
    _enabled = true;
    WalkLive(_behaviours, [this](const BehaviourPtr& b) {
        if (auto* enable = dynamic_cast<IEntityEnable*>(b.get())) enable->Enable(*this);
        AddToTickLists(b);
    });
    _onEnabled.Invoke();
}

void Entity::Disable() {
    if (!_enabled) return;
    WalkLive(_behaviours, [this](const BehaviourPtr& b) {
        if (auto* disable = dynamic_cast<IEntityDisable*>(b.get())) disable->Disable(*this);
        RemoveFromTickLists(b);
    });
    _enabled = false;
    _onDisabled.Invoke();
}

void Entity::Dispose() {
    if (!_initialized) return;
    if (_enabled) Disable();
    WalkLive(_behaviours, [this](const BehaviourPtr& b) {
        if (auto* dispose = dynamic_cast<IEntityDispose*>(b.get())) dispose->Dispose(*this);
    });
    _initialized = false;
    _onDisposed.Invoke();
}

// Ticks

void Entity::Update(float deltaTime) {
    if (!_enabled) return;
    _updates.Run([&](IEntityUpdate& b) { b.OnUpdate(*this, deltaTime); });
    _onUpdate.Invoke(deltaTime);
}

void Entity::FixedUpdate(float deltaTime) {
    if (!_enabled) return;
    _fixedUpdates.Run([&](IEntityFixedUpdate& b) { b.OnFixedUpdate(*this, deltaTime); });
    _onFixedUpdate.Invoke(deltaTime);
}

void Entity::LateUpdate(float deltaTime) {
    if (!_enabled) return;
    _lateUpdates.Run([&](IEntityLateUpdate& b) { b.OnLateUpdate(*this, deltaTime); });
    _onLateUpdate.Invoke(deltaTime);
}

} // namespace Corvel::Entities
