#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Preferences/Preferences.h"
#include "Game/Audio/AudioListConfig.h"
#include "Game/Audio/AudioManager.h"
#include "Support/TempFolder.h"

namespace EngineTesting {

// The audio manager with its music and sound sources at full volume, over a data folder of its own
// (the volumes are preferences), so sounds reach the audio system.
class AudioScene {
public:
    AudioScene() {
        Engine::FileSystem::SetPersistentDataPath(_folder.Path().string());
        Engine::Preferences::Reset();
        auto audio = Engine::GameObject::Create("Audio");
        auto music = audio->AddComponent<Engine::Audio::AudioSource>();
        auto sound = audio->AddComponent<Engine::Audio::AudioSource>();
        Engine::ConstructionScope scope;
        auto manager = audio->AddComponent<Game::Core::AudioManager>();
        manager->SetMusicSource(music);
        manager->SetSoundSource(sound);
        manager->MusicVolume()->SetValue(1.0f);
        manager->SoundVolume()->SetValue(1.0f);
    }

    // A one-clip list.
    static std::shared_ptr<Game::Core::AudioListConfig> List(const std::string& clipName) {
        auto list = std::make_shared<Game::Core::AudioListConfig>();
        list->AudioClips = {std::make_shared<Engine::Audio::AudioClip>(clipName)};
        return list;
    }

    // The names of the clips played so far.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& sound : Engine::Audio::AudioSystem::Current().Played())
            if (sound.clip) names.push_back(sound.clip->Name());
        return names;
    }

private:
    TestSupport::TempFolder _folder;
};

} // namespace EngineTesting
