/*
 * Gathers the parts that make up one enemy species and puts them on an entity through a single
 * Install override. Register ties data names to the members, so designers can tune each part
 * without touching code. The members are shared pointers that start out pointing at default
 * objects, so an installer that has had nothing set still holds usable parts.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/PatrolInstaller.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisLevelBehaviour.h"
#include "Game/Gameplay/Player/Weapon/Installers/AndExpressionInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// The Mantis species: the dive's delay, the sky-jump death fall, the new-maximum request and its
// behaviour, CanRotate, the level behaviour, then life, patrol, detection and alerts.
// Data: "jumpAttackDelay" (1), "canRotate", "mantisLevelBehaviour", "entityLifeInstaller",
// "patrolInstaller", "detectEntityInstaller", "notifyEnemyInstaller".
class MantisInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    // The strings are the names used in data, and they differ from the member names only by the
    // leading underscore. Renaming a string breaks the link with data already written, while
    // renaming a member does not.
    static void Register(Engine::TypeBuilder<MantisInstaller> type) {
        type.Field("jumpAttackDelay", &MantisInstaller::_jumpAttackDelay)
            .Field("canRotate", &MantisInstaller::_canRotate)
            .Field("mantisLevelBehaviour", &MantisInstaller::_mantisLevelBehaviour)
            .Field("entityLifeInstaller", &MantisInstaller::_entityLifeInstaller)
            .Field("patrolInstaller", &MantisInstaller::_patrolInstaller)
            .Field("detectEntityInstaller", &MantisInstaller::_detectEntityInstaller)
            .Field("notifyEnemyInstaller", &MantisInstaller::_notifyEnemyInstaller);
    }

    // A shared reactive variable instead of a plain float, so whoever holds the pointer sees a
    // later change. By default the dive waits 1 second after the hang has ended.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _jumpAttackDelay =
        std::make_shared<Corvel::Elements::ReactiveVariable<float>>(1.0f);
    std::shared_ptr<AndExpressionInstaller> _canRotate = std::make_shared<AndExpressionInstaller>();
    // Built with its own default MantisConfig, so it has species values even before a config is
    // assigned.
    std::shared_ptr<MantisLevelBehaviour> _mantisLevelBehaviour = std::make_shared<MantisLevelBehaviour>();
    std::shared_ptr<EntityLifeInstaller> _entityLifeInstaller = std::make_shared<EntityLifeInstaller>();
    std::shared_ptr<Game::Enemy::PatrolInstaller> _patrolInstaller = std::make_shared<Game::Enemy::PatrolInstaller>();
    std::shared_ptr<Game::Enemy::DetectEntityInstaller> _detectEntityInstaller = std::make_shared<Game::Enemy::DetectEntityInstaller>();
    std::shared_ptr<Game::Enemy::NotifyEnemyInstaller> _notifyEnemyInstaller = std::make_shared<Game::Enemy::NotifyEnemyInstaller>();
};

} // namespace Game::Gameplay
