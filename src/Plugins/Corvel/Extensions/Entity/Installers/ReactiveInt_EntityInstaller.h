/*
 * Installs a reactive int through the inherited ValueEntityInstaller behaviour.
 */
#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Corvel::Extensions {

// Adds its configured variable under `id`.
class ReactiveInt_EntityInstaller : public Entities::ValueEntityInstaller<Elements::ReactiveInt> {
public:
    // Starts with a real variable, so a default-constructed installer does not hold a null value.
    ReactiveInt_EntityInstaller() : ValueEntityInstaller(std::make_shared<Elements::ReactiveInt>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Corvel::Extensions
