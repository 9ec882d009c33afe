/*
 * Keeps a set of entities together with two indexes, from tag and from value key to the entities
 * that have them. Adding an entity indexes what it already holds and then subscribes to its
 * events, which keep the indexes current until it leaves. Each Member record lists the ids indexed
 * for its entity, and Put and Take change that record and the index together.
 */
#include "Plugins/Corvel/Entities/World/EntityWorld.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"

namespace Corvel::Entities {

// Null and repeated entities are skipped, since AddEntity refuses them.
EntityWorld::EntityWorld(std::string name, std::span<const EntityPtr> entities) : _name(std::move(name)) {
    for (const EntityPtr& entity : entities) AddEntity(entity);
}

EntityWorld::~EntityWorld() {
    // Members may outlive the world: their events must not call into it afterwards.
    for (auto& [key, member] : _members) Unsubscribe(*member);
}

// Existing tags and keys are indexed before subscribing, and the added event comes last, so its
// handlers can already find the entity by tag or value.
bool EntityWorld::AddEntity(const EntityPtr& entity) {
    if (!entity || !_entities.Add(entity)) return false;
    auto& member = _members[entity.get()];
    member = std::make_unique<Member>();
    member->entity = entity;
    for (int tag : entity->Tags()) Put(_tags, member->tags, tag, entity);
    for (const auto& [key, value] : entity->Values()) Put(_values, member->keys, key, entity);
    Subscribe(*member);
    _onEntityAdded.Invoke(*entity);
    return true;
}

// _entities and _members hold the same entities, so the lookup needs no check once Remove has
// succeeded. The record is moved out of the map because Unsubscribe and TakeAll still need its
// callbacks and ids.
bool EntityWorld::DelEntity(const EntityPtr& entity) {
    if (!entity || !_entities.Remove(entity)) return false;
    auto found = _members.find(entity.get());
    std::unique_ptr<Member> member = std::move(found->second);
    _members.erase(found);
    Unsubscribe(*member);
    TakeAll(_tags, member->tags, entity);
    TakeAll(_values, member->keys, entity);
    _onEntityDeleted.Invoke(*entity);
    return true;
}

void EntityWorld::ClearEntities() {
    if (_entities.Empty()) return;
    // Must precede _members.clear(), which destroys the callbacks that Unsubscribe passes.
    for (auto& [key, member] : _members) Unsubscribe(*member);
    _members.clear();
    _entities.Clear();
    // Lists handed out stay valid: they are emptied in place.
    for (auto& [tag, list] : _tags) list.clear();
    for (auto& [key, list] : _values) list.clear();
    _onEntitiesCleared.Invoke();
}

void EntityWorld::Subscribe(Member& member) {
    // The callbacks capture this address, which stays the same when DelEntity moves the
    // unique_ptr. They use m->entity and ignore the IEntity argument, because a forwarding
    // entity's events pass its target instead of the member that was added.
    Member* m = &member;
    member.tagAdded = [this, m](IEntity&, int tag) { Put(_tags, m->tags, tag, m->entity); };
    member.tagDeleted = [this, m](IEntity&, int tag) { Take(_tags, m->tags, tag, m->entity); };
    member.tagsCleared = [this, m](IEntity&) { TakeAll(_tags, m->tags, m->entity); };
    member.valueAdded = [this, m](IEntity&, int key, const Engine::ObjectPtr&) { Put(_values, m->keys, key, m->entity); };
    member.valueDeleted = [this, m](IEntity&, int key, const Engine::ObjectPtr&) { Take(_values, m->keys, key, m->entity); };
    member.valuesCleared = [this, m](IEntity&) { TakeAll(_values, m->keys, m->entity); };
    IEntity& e = *member.entity;
    e.OnTagAdded().Subscribe(member.tagAdded);
    e.OnTagDeleted().Subscribe(member.tagDeleted);
    e.OnTagsCleared().Subscribe(member.tagsCleared);
    // Changed values need no handler: the index depends on the key alone.
    e.OnValueAdded().Subscribe(member.valueAdded);
    e.OnValueDeleted().Subscribe(member.valueDeleted);
    e.OnValuesCleared().Subscribe(member.valuesCleared);
}

void EntityWorld::Unsubscribe(Member& member) {
    IEntity& e = *member.entity;
    e.OnTagAdded().Unsubscribe(member.tagAdded);
    e.OnTagDeleted().Unsubscribe(member.tagDeleted);
    e.OnTagsCleared().Unsubscribe(member.tagsCleared);
    e.OnValueAdded().Unsubscribe(member.valueAdded);
    e.OnValueDeleted().Unsubscribe(member.valueDeleted);
    e.OnValuesCleared().Unsubscribe(member.valuesCleared);
}

// Null for an unknown id and for an emptied list alike.
EntityPtr EntityWorld::First(const Index& index, int id) {
    auto found = index.find(id);
    return found == index.end() || found->second.empty() ? nullptr : found->second.front();
}

// The length is checked before copying, so a throw leaves `results` untouched. With three entities
// listed, a span of two throws, while a span of five gets three and keeps its last two elements.
int EntityWorld::CopyList(const Index& index, int id, std::span<EntityPtr> results) {
    auto found = index.find(id);
    if (found == index.end()) return 0;
    const EntityList& list = found->second;
    if (results.size() < list.size())
        throw Engine::ArgumentException("Destination array was not long enough. Check the destination index, length, and the array's lower bounds.");
    std::copy(list.begin(), list.end(), results.begin());
    return static_cast<int>(list.size());
}

void EntityWorld::Put(Index& index, std::vector<int>& indexed, int id, const EntityPtr& entity) {
    index[id].push_back(entity);
    indexed.push_back(id);
}

// Ids not on record are ignored. `id` must be a copy: TakeAll passes indexed.back(), an element
// erased here before `id` is used again. An emptied list stays in the index, so references to it
// remain valid.
void EntityWorld::Take(Index& index, std::vector<int>& indexed, int id, const EntityPtr& entity) {
    auto at = std::find(indexed.begin(), indexed.end(), id);
    if (at == indexed.end()) return;
    indexed.erase(at);
    EntityList& list = index[id];
    auto it = std::find(list.begin(), list.end(), entity);
    if (it != list.end()) list.erase(it);
}

void EntityWorld::TakeAll(Index& index, std::vector<int>& indexed, const EntityPtr& entity) {
    while (!indexed.empty()) Take(index, indexed, indexed.back(), entity);
}

} // namespace Corvel::Entities
