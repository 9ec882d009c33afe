#pragma once

#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// Builds a gun's look from its details: places each detail's model on the gun model and hands
// the detail's grip points to the hero's arm solvers.
class WeaponBuilderUseCases {
public:
    WeaponBuilderUseCases() = delete;

    using IEntity = Corvel::Entities::IEntity;

    static void InstallDetailModel(IEntity& gun, IEntity& detail);
    // The detail's hand targets become the targets of the first chain of the hero's arm solvers;
    // a missing target, solver or hero is skipped.
    static void SetupLimbTarget(IEntity& gun, IEntity& detail);
    static void SetupGunLimbTarget(IEntity& gun);
};

} // namespace Game::Gameplay
