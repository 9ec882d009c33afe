/*
 * Puts the enemy service and the enemy container into a context, then fills the service with the
 * enemies already standing in the scene. Install has to run before Init, because Init fetches the
 * service back from the context and does nothing when it finds none.
 */
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyServiceInstaller.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;

void EnemyServiceInstaller::Install(Corvel::Contexts::IContext& context) {
    GameContextAPI::AddEnemyService(context, _enemyService);
    // The container is held weakly, so null is passed on once it is gone.
    GameContextAPI::AddEnemyContainer(context, _enemyContainer.lock());
}

void EnemyServiceInstaller::Init(Corvel::Contexts::IContext& context) {
    if (auto service = GameContextAPI::GetEnemyService(context)) service->AddEnemies(EnemyUseCases::FindAllEnemiesOnScene());
}

void EnemyServiceInstaller::Register(Engine::TypeBuilder<EnemyServiceInstaller> type) {
    type.Field("enemyContainer", &EnemyServiceInstaller::_enemyContainer)
        .Field("enemyService", &EnemyServiceInstaller::_enemyService);
}

static const Engine::TypeRegistration<EnemyServiceInstaller> s_type{"Game::Gameplay::EnemyServiceInstaller"};

} // namespace Game::Gameplay
