#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Weapon/EffectInfo.h"
#include "Game/Gameplay/Player/Weapon/ProjectileHitType.h"

namespace Game::Gameplay {

struct EffectInfoByHitType {
    ProjectileHitType Type = ProjectileHitType::None;
    std::shared_ptr<EffectInfo> Effect;

    static void Register(Engine::TypeBuilder<EffectInfoByHitType> type);
};

// The hit effect of each surface kind; kinds it does not list take the default effect.
class ProjectileVfxConfig : public virtual Engine::Object {
public:
    std::shared_ptr<EffectInfo> DefaultEffect;
    std::vector<EffectInfoByHitType> Effects;

    // The lookup is built from Effects on the first call (each kind listed once).
    std::shared_ptr<EffectInfo> GetEffectByType(ProjectileHitType type);

    static void Register(Engine::TypeBuilder<ProjectileVfxConfig> type);

private:
    std::optional<std::unordered_map<ProjectileHitType, std::shared_ptr<EffectInfo>>> _effects;
};

} // namespace Game::Gameplay
