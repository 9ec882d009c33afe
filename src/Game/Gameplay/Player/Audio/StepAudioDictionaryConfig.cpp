/*
 * Registers the surface-to-clips table and its config with the data system.
 */
#include "Game/Gameplay/Player/Audio/StepAudioDictionaryConfig.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Core {

void StepAudioDictionaryConfig::Register(Engine::TypeBuilder<StepAudioDictionaryConfig> type) {
    type.Field("stepSounds", &StepAudioDictionaryConfig::_stepSounds);
}

namespace {
// The dictionary type needs a registration of its own; its name spells the clips without the
// shared_ptr that the C++ type has.
const Engine::TypeRegistration<StepAudioDictionaryConfig::StepSounds> s_stepSounds{
    "Game::Utils::SerializedDictionary<Game::Gameplay::ProjectileHitType, std::vector<Engine::Audio::AudioClip>>"};
const Engine::TypeRegistration<StepAudioDictionaryConfig> s_type{"Game::Core::StepAudioDictionaryConfig"};
} // namespace

} // namespace Game::Core
