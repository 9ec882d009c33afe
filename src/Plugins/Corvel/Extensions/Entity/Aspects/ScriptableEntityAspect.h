/*
 * Groups several aspects so that they are applied and discarded as one. Members are held as
 * IEntityAspect, so a list may contain another list, but never itself, directly or through a
 * member, or the calls would not end.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/ScriptableEntityAspectBase.h"

namespace Corvel::Extensions {

// Applies and discards its present member aspects in list order; a missing list does nothing.
class ScriptableEntityAspect : public ScriptableEntityAspectBase {
public:
    using AspectList = std::vector<std::shared_ptr<IEntityAspect>>;

    ScriptableEntityAspect() = default;
    explicit ScriptableEntityAspect(AspectList aspects) : _aspects(std::move(aspects)) {}

    const std::optional<AspectList>& Aspects() const noexcept { return _aspects; }

    void Apply(Entities::IEntity& entity) override {
        if (!_aspects) return;
        for (const auto& aspect : *_aspects)
            if (aspect) aspect->Apply(entity);
    }

    void Discard(Entities::IEntity& entity) override {
        if (!_aspects) return;
        // Runs forwards like Apply, not in reverse: for tag 1, null, tag 2 it removes tag 1, skips
        // the null, then removes tag 2.
        for (const auto& aspect : *_aspects)
            if (aspect) aspect->Discard(entity);
    }

    static void Register(Engine::TypeBuilder<ScriptableEntityAspect> type) {
        type.Field("aspects", &ScriptableEntityAspect::_aspects);
    }

private:
    std::optional<AspectList> _aspects;
};

} // namespace Corvel::Extensions
