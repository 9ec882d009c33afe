/*
 * Plays enemy sounds in answer to events raised on an entity. Init subscribes one handler to each
 * source, each handler passes its own list and the entity to PlayEnemySound, and Dispose removes
 * the same handlers. A source the entity lacks is skipped. The installer adds three of the
 * sources, so it has to run before Init for the behaviour to find them.
 */
#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Audio/PlayEnemySound.h"
#include "Game/Gameplay/Enemy/Content/Infected/Audio/Scripts/CutsceneZombieAudioInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Audio/Scripts/InfectedAudioBehaviour.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::MeleeAPI;
using DamagePtr = std::shared_ptr<DamageData>;

void InfectedAudioBehaviour::Init(IEntity& entity) {
    // The handlers dereference this, so it is set before the first of them can be called.
    _entity = &entity;
    if (auto death = LifeAPI::GetDeathEvent(entity)) death->Subscribe(Engine::Action<>::Bind<&InfectedAudioBehaviour::OnDeath>(this));
    if (auto damage = LifeAPI::GetTakeDamageAction(entity))
        damage->Subscribe(Engine::Action<DamagePtr>::Bind<&InfectedAudioBehaviour::OnTakeDamage>(this));
    // Kept for Dispose, which unsubscribes from this same dispatcher rather than looking one up
    // again.
    _dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity);
    if (auto dispatcher = _dispatcher.lock())
        dispatcher->SubscribeOnEvent("attack", Engine::Action<>::Bind<&InfectedAudioBehaviour::OnAttack>(this));
    if (auto preparing = MeleeAPI::GetIsPreparingAttack(entity))
        preparing->Subscribe(Engine::Action<bool>::Bind<&InfectedAudioBehaviour::OnPreparingAttack>(this));
}

// Each Bind repeats the method and object used in Init, since that pair identifies the
// subscription to remove.
void InfectedAudioBehaviour::Dispose(IEntity& entity) {
    if (auto death = LifeAPI::GetDeathEvent(entity)) death->Unsubscribe(Engine::Action<>::Bind<&InfectedAudioBehaviour::OnDeath>(this));
    if (auto damage = LifeAPI::GetTakeDamageAction(entity))
        damage->Unsubscribe(Engine::Action<DamagePtr>::Bind<&InfectedAudioBehaviour::OnTakeDamage>(this));
    // The lock fails once the dispatcher is gone, and then there is nothing left to unsubscribe
    // from.
    if (auto dispatcher = _dispatcher.lock())
        dispatcher->UnsubscribeOnEvent("attack", Engine::Action<>::Bind<&InfectedAudioBehaviour::OnAttack>(this));
    if (auto preparing = MeleeAPI::GetIsPreparingAttack(entity))
        preparing->Unsubscribe(Engine::Action<bool>::Bind<&InfectedAudioBehaviour::OnPreparingAttack>(this));
}

void InfectedAudioBehaviour::OnDeath() { PlayEnemySound(_deathList, *_entity); }
// The damage data is ignored, so the size of a hit has no bearing on the list used.
void InfectedAudioBehaviour::OnTakeDamage(DamagePtr) { PlayEnemySound(_takeDamageList, *_entity); }
void InfectedAudioBehaviour::OnAttack() { PlayEnemySound(_attackList, *_entity); }
void InfectedAudioBehaviour::OnPreparingAttack(bool isPreparing) {
    // The change back to false plays nothing.
    if (isPreparing) PlayEnemySound(_aggressiveList, *_entity);
}

void CutsceneZombieAudioInstaller::Install(IEntity& entity) {
    LifeAPI::AddDeathEvent(entity, std::make_shared<Corvel::Elements::Event<>>());
    LifeAPI::AddTakeDamageAction(entity, std::make_shared<Corvel::Elements::Event<DamagePtr>>());
    // Starts as false, the value OnPreparingAttack ignores.
    MeleeAPI::AddIsPreparingAttack(entity, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false));
}

static const Engine::TypeRegistration<InfectedAudioBehaviour> s_audio{"Game::Gameplay::InfectedAudioBehaviour"};
static const Engine::TypeRegistration<CutsceneZombieAudioInstaller> s_cutscene{"Game::Gameplay::CutsceneZombieAudioInstaller"};

} // namespace Game::Gameplay
