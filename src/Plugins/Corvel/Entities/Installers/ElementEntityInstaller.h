#pragma once

#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Corvel::Entities {

// A behaviour that is also a value: added under `id` and as a behaviour, whatever the value add
// returned.
template <class T>
class ElementEntityInstaller : public ValueEntityInstaller<T> {
public:
    using ValueEntityInstaller<T>::ValueEntityInstaller;

    void Install(IEntity& entity) override {
        entity.AddValue(this->_id, this->_value);
        entity.AddBehaviour(this->_value);
    }
};

} // namespace Corvel::Entities
