#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"

// Clips one of which plays at an origin, at a volume, heard within a distance.
struct SoundsCollection {
    std::weak_ptr<Engine::Transform> soundOrigin;
    float volume = 1.0f;
    float maxDistance = 10.0f;
    std::vector<std::shared_ptr<Engine::Audio::AudioClip>> audioClips;

    static void Register(Engine::TypeBuilder<SoundsCollection> type) { type.Field("soundOrigin", &SoundsCollection::soundOrigin).Field("volume", &SoundsCollection::volume).Field("maxDistance", &SoundsCollection::maxDistance).Field("audioClips", &SoundsCollection::audioClips); }
};
