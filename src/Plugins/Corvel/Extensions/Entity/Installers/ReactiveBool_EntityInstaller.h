/*
 * Installs a reactive bool through the inherited ValueEntityInstaller behaviour.
 */
#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Corvel::Extensions {

// Adds its configured variable under `id`.
class ReactiveBool_EntityInstaller : public Entities::ValueEntityInstaller<Elements::ReactiveBool> {
public:
    // Starts with a real variable, so a default-constructed installer does not hold a null value.
    ReactiveBool_EntityInstaller() : ValueEntityInstaller(std::make_shared<Elements::ReactiveBool>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Corvel::Extensions
