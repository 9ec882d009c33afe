/*
 * Declares a behaviour that ties stat configurations to a hero between Init and Dispose.
 * HeroEntityInstaller adds it to the hero after the stat event has been put there.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Game/Gameplay/Player/Weapon/HeroStatConfig.h"

namespace Game::Gameplay {

// On the hero: applies a base stat configuration now (when configured) and whenever one is raised
// through the hero's ApplyHeroStatAction.
class HeroStatConfigApplier final : public virtual Corvel::Entities::IEntityInit,
                                    public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& hero) override;
    void Dispose(Corvel::Entities::IEntity& hero) override;
    void ApplyHeroStatConfig(std::shared_ptr<HeroStatConfig> config);
    // Replaces the stored pointer and nothing else, so the hero's current values do not change
    // here.
    void SetHeroStatConfig(std::shared_ptr<HeroStatConfig> config) { _heroStatConfig = std::move(config); }

    static void Register(Engine::TypeBuilder<HeroStatConfigApplier> type) {
        type.Field("heroStatConfig", &HeroStatConfigApplier::_heroStatConfig);
    }

private:
    // Null until it is configured or set.
    std::shared_ptr<HeroStatConfig> _heroStatConfig;
    // A plain pointer that does not keep the hero alive.
    Corvel::Entities::IEntity* _entity = nullptr;
    // The payload type is the same as that of HeroEntityInstaller's _applyHeroStatAction.
    std::shared_ptr<Corvel::Elements::IEvent<std::shared_ptr<HeroStatConfig>>> _action;
};

} // namespace Game::Gameplay
