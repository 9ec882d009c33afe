/*
 * Registers the sound dictionary and its entry type under their data names.
 */
#include "Game/Audio/AudioDictionaryConfig.h"

#include "Engine/Data/TypeRegistration.h"

static const Engine::TypeRegistration<SFXData> s_sfxData{"SFXData"};
static const Engine::TypeRegistration<AudioDictionaryConfig> s_type{"AudioDictionaryConfig"};
