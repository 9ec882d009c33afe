#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Core {

// A list of interchangeable clips, one picked at random per play. Data: "AudioClips".
class AudioListConfig : public virtual Engine::Object {
public:
    std::vector<std::shared_ptr<Engine::Audio::AudioClip>> AudioClips;

    // A clip of the list, uniformly at random; null for an empty list.
    std::shared_ptr<Engine::Audio::AudioClip> GetRandom() const;

    static void Register(Engine::TypeBuilder<AudioListConfig> type);
};

} // namespace Game::Core
