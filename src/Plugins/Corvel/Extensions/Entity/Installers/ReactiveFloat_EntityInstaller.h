/*
 * Installs a reactive float through the inherited ValueEntityInstaller behaviour.
 */
#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Corvel::Extensions {

// Adds its configured variable under `id`.
class ReactiveFloat_EntityInstaller : public Entities::ValueEntityInstaller<Elements::ReactiveFloat> {
public:
    // Starts with a real variable, so a default-constructed installer does not hold a null value.
    ReactiveFloat_EntityInstaller() : ValueEntityInstaller(std::make_shared<Elements::ReactiveFloat>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Corvel::Extensions
