/*
 * Holds a list of integer tags and offers each to the entity when installed.
 */
#pragma once

#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Corvel::Entities {

// Adds its tags in order.
class TagEntityInstaller : public virtual IEntityInstaller {
public:
    TagEntityInstaller() = default;
    explicit TagEntityInstaller(std::vector<int> tags) : _tags(std::move(tags)) {}

    const std::vector<int>& Tag() const noexcept { return _tags; }
    void SetTag(std::vector<int> tags) { _tags = std::move(tags); }

    static void Register(Engine::TypeBuilder<TagEntityInstaller> type) { type.Field("tags", &TagEntityInstaller::_tags); }

    void Install(IEntity& entity) override {
        // The result of AddTag is ignored, so a refused tag does not stop those after it. With
        // tags {3, 5, 3}, AddTag is called three times, the repeat included.
        for (int tag : _tags) entity.AddTag(tag);
    }

private:
    std::vector<int> _tags;
};

} // namespace Corvel::Entities
