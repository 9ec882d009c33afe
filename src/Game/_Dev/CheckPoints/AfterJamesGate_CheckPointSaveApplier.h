/*
 * Reaches the enemy spawner through the gate's own applier, so the spawner is set up in one place
 * only.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/_Dev/CheckPoints/Gate_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/ICheckPointSaveApplier.h"

namespace Game::Gameplay::CheckPoints {

// Past the gate: the gate's spawner stops for good.
class AfterJamesGate_CheckPointSaveApplier : public Engine::Component, public virtual ICheckPointSaveApplier {
public:
    void Apply() override;

    void SetGateCheckPointSaveApplier(const std::shared_ptr<Gate_CheckPointSaveApplier>& gate) { _gateCheckPointSaveApplier = gate; }

    static void Register(Engine::TypeBuilder<AfterJamesGate_CheckPointSaveApplier> type);

private:
    // Weak, so it does not keep the gate alive; Apply does nothing when it is unset or gone.
    std::weak_ptr<Gate_CheckPointSaveApplier> _gateCheckPointSaveApplier;
};

} // namespace Game::Gameplay::CheckPoints
