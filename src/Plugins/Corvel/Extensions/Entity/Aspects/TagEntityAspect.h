#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/IEntityAspect.h"

namespace Corvel::Extensions {

// Adds its tag; discarding removes the tag, also when the entity had it before.
class TagEntityAspect : public virtual IEntityAspect {
public:
    TagEntityAspect() = default;
    explicit TagEntityAspect(int tag) : _tag(tag) {}

    int Tag() const noexcept { return _tag; }

    void Apply(Entities::IEntity& entity) override { entity.AddTag(_tag); }
    void Discard(Entities::IEntity& entity) override { entity.DelTag(_tag); }

    static void Register(Engine::TypeBuilder<TagEntityAspect> type) { type.Field("tag", &TagEntityAspect::_tag); }

private:
    int _tag = -1;
};

} // namespace Corvel::Extensions
