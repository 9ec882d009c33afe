#pragma once

#include "Plugins/Corvel/Extensions/Entity/Aspects/ValueEntityAspect.h"

namespace Corvel::Extensions {

// A behaviour that is also a value: the value aspect, then the behaviour.
template <class T>
class ElementEntityAspect : public ValueEntityAspect<T> {
public:
    using ValueEntityAspect<T>::ValueEntityAspect;

    void Apply(Entities::IEntity& entity) override {
        ValueEntityAspect<T>::Apply(entity);
        entity.AddBehaviour(this->_value);
    }

    void Discard(Entities::IEntity& entity) override {
        ValueEntityAspect<T>::Discard(entity);
        entity.DelBehaviour(this->_value);
    }
};

} // namespace Corvel::Extensions
