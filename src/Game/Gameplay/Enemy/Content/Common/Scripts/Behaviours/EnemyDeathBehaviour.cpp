/*
 * Links an enemy's death to its removal: Init listens to the dead flag, and when that turns true
 * the entity goes to the scene's enemy service with the delay. The type registration at the end
 * makes the behaviour known by name.
 */
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyDeathBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Player/System/GameContext.h"

namespace Game::Gameplay {

void EnemyDeathBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    if (auto isDead = Corvel::Objects::LifeAPI::GetIsDead(entity))
        isDead->Subscribe(Engine::Action<bool>::Bind<&EnemyDeathBehaviour::OnDeadChanged>(this));
}

// Binds the same method and object as Init, so the handler taken off is the one put on.
void EnemyDeathBehaviour::Dispose(Corvel::Entities::IEntity& entity) {
    if (auto isDead = Corvel::Objects::LifeAPI::GetIsDead(entity))
        isDead->Unsubscribe(Engine::Action<bool>::Bind<&EnemyDeathBehaviour::OnDeadChanged>(this));
}

void EnemyDeathBehaviour::OnDeadChanged(bool isDead) {
    // A change back to false orders nothing.
    if (!isDead || !_entity) return;
    auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return;
    // Without a context or a service the death passes with no despawn order.
    if (auto service = Corvel::Contexts::GameContextAPI::GetEnemyService(*context)) service->DespawnEnemy(*_entity, DESPAWN_DELAY);
}

static const Engine::TypeRegistration<EnemyDeathBehaviour> s_type{"Game::Gameplay::EnemyDeathBehaviour"};

} // namespace Game::Gameplay
