/*
 * Tests whether an entity carries one configured tag, as a predicate usable in entity expressions.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Corvel::Extensions {

// The entity has `tag` (a missing entity has none).
class EntityPredicate_HasTag : public virtual IEntityPredicate {
public:
    EntityPredicate_HasTag() = default;
    explicit EntityPredicate_HasTag(int tag) : _tag(tag) {}

    int Tag() const noexcept { return _tag; }

    // The null test comes first, so a null entity gives false instead of being dereferenced.
    bool Invoke(Entities::EntityPtr entity) const override { return entity && entity->HasTag(_tag); }

    static void Register(Engine::TypeBuilder<EntityPredicate_HasTag> type) {
        type.Field("tag", &EntityPredicate_HasTag::_tag);
    }

private:
    int _tag = 0;
};

} // namespace Corvel::Extensions
