#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveIntStat.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Core::Player {

// Adds its configured value, an integer stat, under `id`; a new one when the data gives none.
class ReactiveIntStatInstaller : public Corvel::Entities::ValueEntityInstaller<ReactiveIntStat> {
public:
    ReactiveIntStatInstaller() : ValueEntityInstaller(std::make_shared<ReactiveIntStat>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Core::Player
