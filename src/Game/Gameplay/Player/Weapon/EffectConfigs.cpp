/*
 * Describes the effect assets to the type system and picks the effect for a kind of hit. The
 * Register methods tie data field names to members, and the registrations at the end name the
 * types. ProjectileVfxConfig turns its list of entries into a lookup map on first use.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Player/Weapon/EffectInfo.h"
#include "Game/Gameplay/Player/Weapon/ProjectileVfxConfig.h"

namespace Game::Gameplay {

void EffectInfo::Register(Engine::TypeBuilder<EffectInfo> type) {
    type.Field("Particle", &EffectInfo::Particle)
        .Field("Direction", &EffectInfo::Direction)
        .Field("AudioClips", &EffectInfo::AudioClips);
}

void EffectInfoConfig::Register(Engine::TypeBuilder<EffectInfoConfig> type) {
    type.Field("EffectInfo", &EffectInfoConfig::EffectInfo);
}

void EffectInfoByHitType::Register(Engine::TypeBuilder<EffectInfoByHitType> type) {
    type.Field("Type", &EffectInfoByHitType::Type).Field("Effect", &EffectInfoByHitType::Effect);
}

std::shared_ptr<EffectInfo> ProjectileVfxConfig::GetEffectByType(ProjectileHitType type) {
    // Built once, so changes to Effects after the first call are not seen. Of two entries with one
    // type, emplace keeps the first.
    if (!_effects) {
        _effects.emplace();
        for (const EffectInfoByHitType& entry : Effects) _effects->emplace(entry.Type, entry.Effect);
    }
    auto found = _effects->find(type);
    // The default covers types without an entry; an entry whose effect is null returns null
    // instead.
    return found != _effects->end() ? found->second : DefaultEffect;
}

void ProjectileVfxConfig::Register(Engine::TypeBuilder<ProjectileVfxConfig> type) {
    type.Field("DefaultEffect", &ProjectileVfxConfig::DefaultEffect).Field("Effects", &ProjectileVfxConfig::Effects);
}

namespace {
const Engine::TypeRegistration<EffectInfo> s_effectInfo{"Game::Gameplay::EffectInfo"};
const Engine::TypeRegistration<EffectInfoConfig> s_effectInfoConfig{"Game::Gameplay::EffectInfoConfig"};
const Engine::TypeRegistration<EffectInfoByHitType> s_byHitType{"Game::Gameplay::EffectInfoByHitType"};
const Engine::TypeRegistration<ProjectileVfxConfig> s_projectileVfxConfig{"Game::Gameplay::ProjectileVfxConfig"};
} // namespace

} // namespace Game::Gameplay
