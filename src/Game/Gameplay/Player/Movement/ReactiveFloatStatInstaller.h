#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Core::Player {

// Adds its configured value, a float stat, under `id`; a new one when the data gives none.
class ReactiveFloatStatInstaller : public Corvel::Entities::ValueEntityInstaller<ReactiveFloatStat> {
public:
    ReactiveFloatStatInstaller() : ValueEntityInstaller(std::make_shared<ReactiveFloatStat>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Core::Player
