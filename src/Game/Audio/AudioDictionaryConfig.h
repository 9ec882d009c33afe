/*
 * Holds the list of sound entries that data fills in through Register.
 */
#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Audio/SFXData.h"

// Sounds by animation-event name, for AudioDictionaryBehaviour. Data: "Sounds".
class AudioDictionaryConfig : public virtual Engine::Object {
public:
    // Entries that share a SoundKey each get their own subscription, in list order.
    std::vector<SFXData> Sounds;

    static void Register(Engine::TypeBuilder<AudioDictionaryConfig> type) {
        type.Field("Sounds", &AudioDictionaryConfig::Sounds);
    }
};
