/*
 * Passes Apply on to an EnemyPlacerDisabler, which holds the list of placers, so no enemies are
 * listed here.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/_Dev/CheckPoints/EnemyPlacerDisabler.h"
#include "Game/_Dev/CheckPoints/ICheckPointSaveApplier.h"

namespace Game::Gameplay::CheckPoints {

// Before the stairs: the placed enemies there are removed.
class BeforeStairs_CheckPointSaveApplier : public Engine::Component, public virtual ICheckPointSaveApplier {
public:
    void Apply() override;

    void SetEnemyPlacerDisabler(const std::shared_ptr<EnemyPlacerDisabler>& disabler) { _enemyPlacerDisabler = disabler; }

    static void Register(Engine::TypeBuilder<BeforeStairs_CheckPointSaveApplier> type);

private:
    // Weak, so the disabler's lifetime is decided elsewhere; Apply does nothing when it is unset
    // or gone.
    std::weak_ptr<EnemyPlacerDisabler> _enemyPlacerDisabler;
};

} // namespace Game::Gameplay::CheckPoints
