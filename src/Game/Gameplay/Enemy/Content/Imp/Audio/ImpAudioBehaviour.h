#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Audio/SpeciesAudioBehaviour.h"

namespace Game::Gameplay {

// The Imp's sounds. Data: "deathList", "takeDamageList", "meleeAttackList", "aggressiveList",
// "jumpList", "rangeAttackListConfig".
class ImpAudioBehaviour final : public SpeciesAudioBehaviour {
public:
    static void Register(Engine::TypeBuilder<ImpAudioBehaviour> type) {
        type.Base<SpeciesAudioBehaviour>();
        RegisterShot(type);
    }
};

} // namespace Game::Gameplay
