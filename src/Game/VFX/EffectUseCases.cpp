/*
 * Spawns particle effects from the pool at a given place and starts them, adding a random sound
 * when the effect has clips. The public calls all end in one local helper, and no state is kept
 * between calls.
 */
#include "Game/VFX/EffectUseCases.h"

#include "Engine/Pool/Pool.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Audio/AudioManager.h"
#include "Modules/Extensions/ArrayExtensions.h"

namespace Game::Gameplay {
namespace {

// A spawn that yields no particle system is skipped quietly, so callers need no test of their own.
void PlayAt(const std::shared_ptr<Engine::ObjectTemplate>& particle, Engine::Vector3 position, Engine::Quaternion rotation) {
    if (auto system = Engine::Pool::Spawn<Engine::Rendering::ParticleSystem>(particle, position, rotation)) system->Play();
}

} // namespace

Engine::Quaternion EffectUseCases::GetEffectRotation(const EffectInfo& effectInfo, Engine::Vector3 hitNormal,
                                                     Engine::Vector3 bulletDirection) {
    switch (effectInfo.Direction) {
    case EffectDirection::BulletDirection:
        return Engine::Quaternion::LookRotation(bulletDirection);
    case EffectDirection::FromSurface:
        return Engine::Quaternion::LookRotation(hitNormal);
    default:
        return Engine::Quaternion::Identity();
    }
}

void EffectUseCases::ShowEffect(const EffectInfo& effectInfo, Engine::Vector3 position, Engine::Quaternion rotation) {
    PlayAt(effectInfo.Particle, position, rotation);
    // Leaves before GetRandom would have to pick from an empty list. The sound does not depend on
    // the spawn above having worked, and the position is not passed on to it.
    if (effectInfo.AudioClips.empty()) return;
    if (auto manager = Game::Core::AudioManager::Instance())
        manager->PlaySound(Modules::Extensions::ArrayExtensions::GetRandom(effectInfo.AudioClips), 1.0f);
}

// The effect's Direction is not consulted here: a caller who wants it honoured passes the result
// of GetEffectRotation to the other overload.
void EffectUseCases::ShowEffect(const EffectInfo& effectInfo, Engine::Vector3 position) {
    ShowEffect(effectInfo, position, Engine::Quaternion::Identity());
}

void EffectUseCases::ShowVfx(const std::shared_ptr<Engine::ObjectTemplate>& particleSystem, Engine::Vector3 position) {
    PlayAt(particleSystem, position, Engine::Quaternion::Identity());
}

} // namespace Game::Gameplay
