/*
 * Ties one shared behaviour object to an aspect, so the very object added by Apply is the one
 * removed by Discard, for each entity given.
 */
#pragma once

#include <memory>
#include <utility>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/IEntityAspect.h"

namespace Corvel::Extensions {

// Adds its behaviour; discarding removes it.
template <class T>
class BehaviourEntityAspect : public virtual IEntityAspect {
public:
    BehaviourEntityAspect() = default;
    explicit BehaviourEntityAspect(std::shared_ptr<T> value) : _value(std::move(value)) {}

    const std::shared_ptr<T>& Value() const noexcept { return _value; }

    void Apply(Entities::IEntity& entity) override { entity.AddBehaviour(_value); }
    // Final, unlike Apply: a subclass may add work on applying but cannot change the removal.
    void Discard(Entities::IEntity& entity) final { entity.DelBehaviour(_value); }

    static void Register(Engine::TypeBuilder<BehaviourEntityAspect> type) {
        type.Field("value", &BehaviourEntityAspect::_value);
    }

protected:
    std::shared_ptr<T> _value;
};

} // namespace Corvel::Extensions
