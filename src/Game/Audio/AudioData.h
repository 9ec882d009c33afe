#pragma once

#include <memory>
#include <utility>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Player/Life/DamageSource.h"

namespace Game::Core {

// One sound event: what plays and how loud, and for enemies' hearing where it happened, how far it
// carries and who made it.
struct AudioData {
    std::shared_ptr<Engine::Audio::AudioClip> Clip;
    float Volume = 0.0f;
    Game::Gameplay::DamageSource Source = Game::Gameplay::DamageSource::None;
    float Radius = 0.0f;
    Engine::Vector3 Position = Engine::Vector3::Zero();

    AudioData() = default;
    AudioData(std::shared_ptr<Engine::Audio::AudioClip> clip, float volume) : Clip(std::move(clip)), Volume(volume) {}
    AudioData(std::shared_ptr<Engine::Audio::AudioClip> clip, float volume, Engine::Vector3 position, float radius,
              Game::Gameplay::DamageSource source)
        : Clip(std::move(clip)), Volume(volume), Source(source), Radius(radius), Position(position) {}
};

} // namespace Game::Core
