/*
 * Describes one entry of the sound dictionary and how data fills it in.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Data/TypeBuilder.h"

// The sounds of one animation event. Data: "SoundKey", "Volume", "MaxDistance", "Sounds".
struct SFXData {
    std::string SoundKey;
    float Volume = 1.0f;
    // With the default 0, an entity that has a transform plays nothing, since every distance is at
    // or beyond it; a flat play ignores this value.
    float MaxDistance = 0.0f;
    std::vector<std::shared_ptr<Engine::Audio::AudioClip>> Sounds;

    static void Register(Engine::TypeBuilder<SFXData> type) {
        type.Field("SoundKey", &SFXData::SoundKey)
            .Field("Volume", &SFXData::Volume)
            .Field("MaxDistance", &SFXData::MaxDistance)
            .Field("Sounds", &SFXData::Sounds);
    }
};
