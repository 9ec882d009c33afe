/*
 * Makes callbacks that test a target for a single tag, ignoring the entity passed to Create.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset_Entity.h"

namespace Corvel::Extensions {

// The target has `tag` (a missing target has none).
class EntityConditionAsset_Entity_HasTag : public virtual IEntityConditionAsset_Entity {
public:
    EntityConditionAsset_Entity_HasTag() = default;
    explicit EntityConditionAsset_Entity_HasTag(int tag) : _tag(tag) {}

    int Tag() const noexcept { return _tag; }

    Callback Create(Entities::IEntity&) const override {
        // Captures the number, not the record, so the callback may outlive it; a null target gives
        // false before HasTag is reached.
        return [tag = _tag](Entities::EntityPtr target) { return target && target->HasTag(tag); };
    }

    static void Register(Engine::TypeBuilder<EntityConditionAsset_Entity_HasTag> type) {
        type.Field("tag", &EntityConditionAsset_Entity_HasTag::_tag);
    }

private:
    // Without a configured tag the record tests for tag 0.
    int _tag = 0;
};

} // namespace Corvel::Extensions
