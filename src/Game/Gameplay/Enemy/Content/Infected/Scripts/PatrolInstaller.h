#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/AI/Node/WaypointData.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyPatrolBehaviour.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Enemy {

// The patrol route and its state: waypoints, the wait timer, the index (0) and IsPatrolling
// (false), then the patrol behaviour. Data: "timer", "waypoints", "enemyPatrolBehaviour".
class PatrolInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<PatrolInstaller> type) {
        type.Field("timer", &PatrolInstaller::_timer)
            .Field("waypoints", &PatrolInstaller::_waypoints)
            .Field("enemyPatrolBehaviour", &PatrolInstaller::_enemyPatrolBehaviour);
    }

private:
    std::shared_ptr<Corvel::Elements::Timer> _timer = std::make_shared<Corvel::Elements::Timer>();
    std::vector<Game::Gameplay::WaypointData> _waypoints;
    std::shared_ptr<Game::Gameplay::EnemyPatrolBehaviour> _enemyPatrolBehaviour = std::make_shared<Game::Gameplay::EnemyPatrolBehaviour>();
};

} // namespace Game::Enemy
