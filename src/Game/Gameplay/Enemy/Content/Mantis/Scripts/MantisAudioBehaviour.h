#pragma once

#include "Game/Gameplay/Enemy/Content/Common/Audio/SpeciesAudioBehaviour.h"

namespace Game::Gameplay {

// The Mantis's sounds (it has no shot). Data: "deathList", "takeDamageList", "meleeAttackList",
// "aggressiveList", "jumpList".
class MantisAudioBehaviour final : public SpeciesAudioBehaviour {};

} // namespace Game::Gameplay
