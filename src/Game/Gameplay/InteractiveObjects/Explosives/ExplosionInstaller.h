#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/LayerMask.h"
#include "Game/Gameplay/Player/Weapon/Installers/Event_Entity.h"
#include "Game/Gameplay/Resists/PercentageDamageByTypeConfig.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

// Puts an explosive's values into its entity: the blast centre, radius and mask, a flat damage or
// a percentage table, the request that lights the fuse and the event of the blast.
class ExplosionInstaller : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    void SetDamage(float damage) {
        _damage = damage;
        _isPercentageDamage = false;
    }
    void SetPercentageDamage(std::shared_ptr<Game::Gameplay::PercentageDamageByTypeConfig> config) {
        _percentageDamageConfig = std::move(config);
        _isPercentageDamage = true;
    }
    void SetArea(float radius, Engine::LayerMask mask, const std::shared_ptr<Engine::Transform>& position) {
        _explosionRadius = radius;
        _explosionMask = mask;
        _position = position;
    }

    static void Register(Engine::TypeBuilder<ExplosionInstaller> type);

private:
    float _damage = 0.0f;
    std::shared_ptr<Game::Gameplay::PercentageDamageByTypeConfig> _percentageDamageConfig;
    bool _isPercentageDamage = false;
    float _explosionRadius = 0.0f;
    Engine::LayerMask _explosionMask{};
    std::weak_ptr<Engine::Transform> _position;
    std::shared_ptr<Game::Gameplay::Event_Entity> _startExplosionActionInstaller = std::make_shared<Game::Gameplay::Event_Entity>();
    std::shared_ptr<Game::Gameplay::Event_Entity> _onExplosionEventInstaller = std::make_shared<Game::Gameplay::Event_Entity>();
};
