/*
 * Holds a table from surface kind to a list of clips, filled from data and read through one
 * getter.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Weapon/ProjectileHitType.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Core {

// Footstep clips by surface kind, for scenes that tell surfaces apart. Data: "stepSounds".
class StepAudioDictionaryConfig : public virtual Engine::Object {
public:
    using StepSounds = Game::Utils::SerializedDictionary<Game::Gameplay::ProjectileHitType,
                                                         std::vector<std::shared_ptr<Engine::Audio::AudioClip>>>;

    // Returns a reference into this config, so the caller must keep the config alive while using
    // it.
    const StepSounds& GetStepSounds() const noexcept { return _stepSounds; }

    static void Register(Engine::TypeBuilder<StepAudioDictionaryConfig> type);

private:
    // Has no setter; the registered field fills it.
    StepSounds _stepSounds;
};

} // namespace Game::Core
