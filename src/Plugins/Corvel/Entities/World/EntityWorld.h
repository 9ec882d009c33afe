#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Plugins/Corvel/Entities/World/IEntityWorld.h"

namespace Corvel::Entities {

// The plain entity world. It holds references to its members and owns neither them nor their
// scene objects. Per member it remembers the tags and keys it indexed, so removals and the
// members' clears take out exactly what was put in.
class EntityWorld : public virtual IEntityWorld {
public:
    EntityWorld() = default;
    // The name, then every entity added in order as by AddEntity.
    EntityWorld(std::string name, std::span<const EntityPtr> entities);
    ~EntityWorld() override;
    EntityWorld(const EntityWorld&) = delete;
    EntityWorld& operator=(const EntityWorld&) = delete;

    EntityEvent& OnEntityAdded() override { return _onEntityAdded; }
    EntityEvent& OnEntityDeleted() override { return _onEntityDeleted; }
    ClearedEvent& OnEntitiesCleared() override { return _onEntitiesCleared; }

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    int EntityCount() const override { return static_cast<int>(_entities.Count()); }
    const EntitySet& Entities() const override { return _entities; }

    bool AddEntity(const EntityPtr& entity) override;
    bool HasEntity(const EntityPtr& entity) const override { return _entities.Contains(entity); }
    bool DelEntity(const EntityPtr& entity) override;
    void ClearEntities() override;

    EntityPtr GetEntityWithTag(int tag) const override { return First(_tags, tag); }
    const EntityList& GetEntitiesWithTag(int tag) override { return _tags[tag]; }
    int GetEntitiesWithTag(int tag, std::span<EntityPtr> results) const override { return CopyList(_tags, tag, results); }

    EntityPtr GetEntityWithValue(int valueId) const override { return First(_values, valueId); }
    const EntityList& GetEntitiesWithValue(int valueId) override { return _values[valueId]; }
    int GetEntitiesWithValue(int valueId, std::span<EntityPtr> results) const override {
        return CopyList(_values, valueId, results);
    }

private:
    using Index = std::unordered_map<int, EntityList>;

    // What the world subscribed to and indexed for one member.
    struct Member {
        EntityPtr entity;
        std::vector<int> tags;
        std::vector<int> keys;
        IEntity::TagEvent::Callback tagAdded, tagDeleted;
        IEntity::ClearedEvent::Callback tagsCleared, valuesCleared;
        IEntity::ValueEvent::Callback valueAdded, valueDeleted;
    };

    static EntityPtr First(const Index& index, int id);
    static int CopyList(const Index& index, int id, std::span<EntityPtr> results);
    static void Put(Index& index, std::vector<int>& indexed, int id, const EntityPtr& entity);
    static void Take(Index& index, std::vector<int>& indexed, int id, const EntityPtr& entity);
    static void TakeAll(Index& index, std::vector<int>& indexed, const EntityPtr& entity);

    void Subscribe(Member& member);
    static void Unsubscribe(Member& member);

    EntityEvent _onEntityAdded;
    EntityEvent _onEntityDeleted;
    ClearedEvent _onEntitiesCleared;
    EntitySet _entities;
    std::string _name;
    Index _tags;
    Index _values;
    std::unordered_map<const IEntity*, std::unique_ptr<Member>> _members;
};

} // namespace Corvel::Entities
