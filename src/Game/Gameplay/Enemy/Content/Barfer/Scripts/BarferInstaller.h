#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/BarferLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// The Barfer species: the new-maximum request and its behaviour, the puddle life and the ball and
// puddle damage (0 until the level sets them), the level behaviour, then life, detection and alerts.
// Data: "barferLevelBehaviour", "entityLifeInstaller", "detectEntityInstaller", "notifyEnemyInstaller".
class BarferInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<BarferInstaller> type) {
        type.Field("barferLevelBehaviour", &BarferInstaller::_barferLevelBehaviour)
            .Field("entityLifeInstaller", &BarferInstaller::_entityLifeInstaller)
            .Field("detectEntityInstaller", &BarferInstaller::_detectEntityInstaller)
            .Field("notifyEnemyInstaller", &BarferInstaller::_notifyEnemyInstaller);
    }

    std::shared_ptr<BarferLevelBehaviour> _barferLevelBehaviour = std::make_shared<BarferLevelBehaviour>();
    std::shared_ptr<EntityLifeInstaller> _entityLifeInstaller = std::make_shared<EntityLifeInstaller>();
    std::shared_ptr<Game::Enemy::DetectEntityInstaller> _detectEntityInstaller = std::make_shared<Game::Enemy::DetectEntityInstaller>();
    std::shared_ptr<Game::Enemy::NotifyEnemyInstaller> _notifyEnemyInstaller = std::make_shared<Game::Enemy::NotifyEnemyInstaller>();
};

} // namespace Game::Gameplay
