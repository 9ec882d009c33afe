/*
 * Declares the installer that holds the parts of an Imp and puts them on an entity through a
 * single Install call. The parts are shared pointers created with defaults, and Register exposes
 * them as data fields so that loaded data can fill them in. The level behaviour among them later
 * overwrites some of the values installed here.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/ImpLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Notify/NotifyEnemyInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/PatrolInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/AndExpressionInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityLifeInstaller.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// The Imp species: the back-off distance, the shot damage (3 until the level sets it), the jump and
// grip death falls, CanRotate, the new-maximum request and its behaviour, the level behaviour, then
// life, patrol, detection and alerts.
// Data: "targetFollowDistance" (5), "canRotate", "impLevelBehaviour", "lifeInstaller",
// "patrolInstaller", "detectEntityInstaller", "notifyEnemyInstaller".
class ImpInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    // Stands in until a level is applied; the default level entry then lowers it to 2.
    static constexpr float DEFAULT_PROJECTILE_DAMAGE = 3.0f;

    // The order of the steps inside matters: the new-maximum request, its behaviour and the level
    // behaviour go in before life.
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ImpInstaller> type) {
        type.Field("targetFollowDistance", &ImpInstaller::_targetFollowDistance)
            .Field("canRotate", &ImpInstaller::_canRotate)
            .Field("impLevelBehaviour", &ImpInstaller::_impLevelBehaviour)
            .Field("lifeInstaller", &ImpInstaller::_lifeInstaller)
            .Field("patrolInstaller", &ImpInstaller::_patrolInstaller)
            .Field("detectEntityInstaller", &ImpInstaller::_detectEntityInstaller)
            .Field("notifyEnemyInstaller", &ImpInstaller::_notifyEnemyInstaller);
    }

    // Equal to ImpConfig's own default of 5, so applying an untouched config doesn't change it.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _targetFollowDistance =
        std::make_shared<Corvel::Elements::ReactiveVariable<float>>(5.0f);
    std::shared_ptr<AndExpressionInstaller> _canRotate = std::make_shared<AndExpressionInstaller>();
    // The default one carries an ImpConfig whose level table is empty, so levels take effect only
    // once data supplies entries.
    std::shared_ptr<ImpLevelBehaviour> _impLevelBehaviour = std::make_shared<ImpLevelBehaviour>();
    // This and the installers below may be null, in which case Install skips them.
    std::shared_ptr<EntityLifeInstaller> _lifeInstaller = std::make_shared<EntityLifeInstaller>();
    std::shared_ptr<Game::Enemy::PatrolInstaller> _patrolInstaller = std::make_shared<Game::Enemy::PatrolInstaller>();
    std::shared_ptr<Game::Enemy::DetectEntityInstaller> _detectEntityInstaller = std::make_shared<Game::Enemy::DetectEntityInstaller>();
    std::shared_ptr<Game::Enemy::NotifyEnemyInstaller> _notifyEnemyInstaller = std::make_shared<Game::Enemy::NotifyEnemyInstaller>();
};

} // namespace Game::Gameplay
