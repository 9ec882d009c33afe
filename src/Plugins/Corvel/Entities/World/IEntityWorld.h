#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Internal/IndexedSet.h"

namespace Corvel::Entities {

// A named set of entities indexed by tag and by value key, kept current from the members' tag
// and value events. The indexes hold the member objects themselves (for a scene entity, the
// component), whichever object raised the event.
class IEntityWorld : public virtual Engine::Object {
public:
    using EntitySet = IndexedSet<EntityPtr>;
    using EntityList = std::vector<EntityPtr>;
    using EntityEvent = Engine::Signal<IEntity&>;
    using ClearedEvent = Engine::Signal<>;

    virtual EntityEvent& OnEntityAdded() = 0;
    virtual EntityEvent& OnEntityDeleted() = 0;
    virtual ClearedEvent& OnEntitiesCleared() = 0;

    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual int EntityCount() const = 0;
    // Live view of the members.
    virtual const EntitySet& Entities() const = 0;

    virtual bool AddEntity(const EntityPtr& entity) = 0;
    virtual bool HasEntity(const EntityPtr& entity) const = 0;
    virtual bool DelEntity(const EntityPtr& entity) = 0;
    // Raises OnEntitiesCleared once (no OnEntityDeleted).
    virtual void ClearEntities() = 0;

    // The first entity of the tag's list, or null.
    virtual EntityPtr GetEntityWithTag(int tag) const = 0;
    // The tag's live list; a tag without one gets an empty list that fills later.
    virtual const EntityList& GetEntitiesWithTag(int tag) = 0;
    // Copies the tag's list into `results` and returns its count (0 without a list; nothing is
    // created). Too short an array throws ArgumentException.
    virtual int GetEntitiesWithTag(int tag, std::span<EntityPtr> results) const = 0;

    virtual EntityPtr GetEntityWithValue(int valueId) const = 0;
    virtual const EntityList& GetEntitiesWithValue(int valueId) = 0;
    virtual int GetEntitiesWithValue(int valueId, std::span<EntityPtr> results) const = 0;
};

using EntityWorldPtr = std::shared_ptr<IEntityWorld>;

} // namespace Corvel::Entities
