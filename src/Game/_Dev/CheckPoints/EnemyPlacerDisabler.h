/*
 * Holds the list of enemy placers that Disable works on; the list comes from registered data or
 * from SetDisablePlacers.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyPlacer.h"

namespace Game::Gameplay::CheckPoints {

// Removes the enemies its placers put into the level.
class EnemyPlacerDisabler : public Engine::Component {
public:
    void Disable();

    void SetDisablePlacers(std::vector<std::weak_ptr<EnemyPlacer>> placers) { _disablePlacers = std::move(placers); }

    static void Register(Engine::TypeBuilder<EnemyPlacerDisabler> type);

private:
    // Weak references: they do not keep a placer alive, so one may have expired and must be locked
    // before use.
    std::vector<std::weak_ptr<EnemyPlacer>> _disablePlacers;
};

} // namespace Game::Gameplay::CheckPoints
