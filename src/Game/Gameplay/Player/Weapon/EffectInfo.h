#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Object.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Weapon/EffectDirection.h"

namespace Game::Gameplay {

// A pooled particle effect with the way it is turned and the sounds it may play. `Particle` is
// the template of an object holding the particle system.
class EffectInfo : public virtual Engine::Object {
public:
    std::shared_ptr<Engine::ObjectTemplate> Particle;
    EffectDirection Direction = EffectDirection::None;
    std::vector<std::shared_ptr<Engine::Audio::AudioClip>> AudioClips;

    static void Register(Engine::TypeBuilder<EffectInfo> type);
};

// A configuration asset holding one effect.
class EffectInfoConfig : public virtual Engine::Object {
public:
    std::shared_ptr<Game::Gameplay::EffectInfo> EffectInfo;

    static void Register(Engine::TypeBuilder<EffectInfoConfig> type);
};

} // namespace Game::Gameplay
