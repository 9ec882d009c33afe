#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"

namespace Game::Meta {

// A camp building's place: a proximity zone (its levels and upgrades come with the camp).
class CampBuilding : public IInteractiveZone {
public:
    static void Register(Engine::TypeBuilder<CampBuilding> type) { type.Base<IInteractiveZone>(); }
};

} // namespace Game::Meta
