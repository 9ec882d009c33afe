/*
 * Picks random clips from a configured list and describes that list to the data loader.
 */
#include "Game/Audio/AudioListConfig.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/Extensions/ListExtensions.h"

namespace Game::Core {

std::shared_ptr<Engine::Audio::AudioClip> AudioListConfig::GetRandom() const {
    // Handled here so that the random pick is made only from a list with at least one clip.
    if (AudioClips.empty()) return nullptr;
    return Modules::Extensions::ListExtensions::GetRandom(AudioClips);
}

void AudioListConfig::Register(Engine::TypeBuilder<AudioListConfig> type) {
    type.Field("AudioClips", &AudioListConfig::AudioClips);
}

static const Engine::TypeRegistration<AudioListConfig> s_type{"Game::Core::AudioListConfig"};

} // namespace Game::Core
