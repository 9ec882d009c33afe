/*
 * Makes callbacks that test a target for a whole set of tags; the entity passed to Create plays no
 * part in the result.
 */
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset_Entity.h"

namespace Corvel::Extensions {

// The target has every tag of `tags` (true for none; a missing target has none).
class EntityConditionAsset_Entity_HasAllTags : public virtual IEntityConditionAsset_Entity {
public:
    EntityConditionAsset_Entity_HasAllTags() = default;
    explicit EntityConditionAsset_Entity_HasAllTags(std::vector<int> tags) : _tags(std::move(tags)) {}

    const std::vector<int>& Tags() const noexcept { return _tags; }

    Callback Create(Entities::IEntity&) const override {
        // The callback owns a copy of the tags, so it does not depend on the record staying alive.
        return [tags = _tags](Entities::EntityPtr target) {
            // The null test comes first, so a missing target fails even for an empty list. With
            // tags 1 and 4, a target holding only 1 fails.
            return target && Entities::EntityExtensions::HasAllTags(*target, std::span<const int>(tags));
        };
    }

    static void Register(Engine::TypeBuilder<EntityConditionAsset_Entity_HasAllTags> type) {
        type.Field("tags", &EntityConditionAsset_Entity_HasAllTags::_tags);
    }

private:
    std::vector<int> _tags;
};

} // namespace Corvel::Extensions
