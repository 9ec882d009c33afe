#pragma once

#include <memory>

#include "Game/Gameplay/Player/Life/TriggerSensor.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Adds a trigger sensor (configured in the scene) under the configured key. Data: "id", "value".
class TriggerSensorInstaller : public Corvel::Entities::ValueEntityInstaller<TriggerSensor> {
public:
    using ValueEntityInstaller::ValueEntityInstaller;
};

} // namespace Game::Gameplay
