#pragma once

#include <memory>
#include <utility>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Aspects/IEntityAspect.h"

namespace Corvel::Extensions {

// Adds its value under `id` (an occupied key keeps its value). Discarding removes the key only
// while it holds this aspect's value, so another owner's value under the same key stays.
template <class T>
class ValueEntityAspect : public virtual IEntityAspect {
public:
    ValueEntityAspect() = default;
    explicit ValueEntityAspect(std::shared_ptr<T> value) : _value(std::move(value)) {}
    ValueEntityAspect(int id, std::shared_ptr<T> value) : _id(id), _value(std::move(value)) {}

    int Id() const noexcept { return _id; }
    const std::shared_ptr<T>& Value() const noexcept { return _value; }

    void Apply(Entities::IEntity& entity) override { entity.AddValue(_id, _value); }

    void Discard(Entities::IEntity& entity) override {
        const Engine::ObjectPtr* stored = entity.Values().Find(_id);
        if (stored && stored->get() == static_cast<const Engine::Object*>(_value.get())) entity.DelValue(_id);
    }

    static void Register(Engine::TypeBuilder<ValueEntityAspect> type) {
        type.Field("id", &ValueEntityAspect::_id).Field("value", &ValueEntityAspect::_value);
    }

protected:
    int _id = -1;
    std::shared_ptr<T> _value;
};

} // namespace Corvel::Extensions
