#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Installs the reactive variable of the grip point an enemy holds (GripAPI.GripPoint in the
// template). Data: "id", "value".
class GripPointInstaller final
    : public Corvel::Entities::ValueEntityInstaller<Corvel::Elements::ReactiveVariable<std::shared_ptr<GripPoint>>> {
public:
    using Variable = Corvel::Elements::ReactiveVariable<std::shared_ptr<GripPoint>>;

    GripPointInstaller() { _value = std::make_shared<Variable>(); }

    static void Register(Engine::TypeBuilder<GripPointInstaller> type) { type.Base<ValueEntityInstaller<Variable>>(); }
};

} // namespace Game::Gameplay
