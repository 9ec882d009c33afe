/*
 * Supplies an entity's slope settings through Install, with the angle limit open to data.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The ground normal and the steepest walkable slope (degrees).
class SlopeMovementInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<SlopeMovementInstaller> type) {
        type.Field("slopeAngleLimit", &SlopeMovementInstaller::_slopeAngleLimit);
    }

    // The default of 45 degrees is a rise of one unit per unit of run. It is a plain float, so
    // changing it later notifies nobody.
    float _slopeAngleLimit = 45.0f;
};

} // namespace Game::Gameplay
