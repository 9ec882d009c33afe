/*
 * Covers both ends of the context's wave spawner entry: the installer writes it, and the action
 * reads it back and restarts the spawner. The action works on the shared GameContext instance and
 * does nothing while that is absent.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawner.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawnerActivateAction.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawnerInstaller.h"
#include "Game/Gameplay/Player/System/GameContext.h"

namespace Game::Gameplay {

void EnemySpawnerInstaller::Install(Corvel::Contexts::IContext& context) {
    Corvel::Contexts::GameContextAPI::AddEnemySpawner(context, _enemySpawner.lock());
}

void EnemySpawnerActivateAction::Invoke() {
    auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return;
    std::shared_ptr<EnemySpawner> spawner;
    // The second test covers an entry that is found but null, as the installer's weak link may
    // have expired.
    if (Corvel::Contexts::GameContextAPI::TryGetEnemySpawner(*context, spawner) && spawner) spawner->ResetAndActivate();
}

static const Engine::TypeRegistration<EnemySpawnerInstaller> s_installer{"Game::Gameplay::EnemySpawnerInstaller"};
static const Engine::TypeRegistration<EnemySpawnerActivateAction> s_action{"Game::Gameplay::EnemySpawnerActivateAction"};

} // namespace Game::Gameplay
