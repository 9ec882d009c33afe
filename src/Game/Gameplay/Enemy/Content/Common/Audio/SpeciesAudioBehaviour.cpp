/*
 * Turns an enemy's life, animation and wind-up signals into sounds. Init connects each signal to a
 * small handler, and the handlers pass their own list and the stored entity to PlayEnemySound,
 * which does nothing for an empty list.
 */
#include "Game/Gameplay/Enemy/Content/Common/Audio/SpeciesAudioBehaviour.h"

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Audio/PlayEnemySound.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::MeleeAPI;

void SpeciesAudioBehaviour::Init(IEntity& entity) {
    // Stored first, since the handlers dereference it as soon as a signal arrives.
    _entity = &entity;
    // Each source is optional: an entity without the event, action or dispatcher just makes no
    // sound for it.
    if (auto death = LifeAPI::GetDeathEvent(entity)) death->Subscribe(Engine::Action<>::Bind<&SpeciesAudioBehaviour::OnDeath>(this));
    if (auto damage = LifeAPI::GetTakeDamageAction(entity))
        damage->Subscribe(Engine::Action<std::shared_ptr<DamageData>>::Bind<&SpeciesAudioBehaviour::OnTakeDamage>(this));
    if (auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity)) {
        dispatcher->SubscribeOnEvent("meleeAttack", Engine::Action<>::Bind<&SpeciesAudioBehaviour::OnMeleeAttack>(this));
        // Only a species with a shot listens for its sound.
        if (_rangeAttackListConfig)
            dispatcher->SubscribeOnEvent("rangeAttackSound", Engine::Action<>::Bind<&SpeciesAudioBehaviour::OnRangeAttack>(this));
        dispatcher->SubscribeOnEvent("jump", Engine::Action<>::Bind<&SpeciesAudioBehaviour::OnJump>(this));
    }
    if (auto preparing = MeleeAPI::GetIsPreparingAttack(entity))
        preparing->Subscribe(Engine::Action<bool>::Bind<&SpeciesAudioBehaviour::OnPreparingChanged>(this));
}

void SpeciesAudioBehaviour::OnDeath() { PlayEnemySound(_deathList, *_entity); }
// The damage data goes unused: a weak and a strong hit draw from the same list.
void SpeciesAudioBehaviour::OnTakeDamage(std::shared_ptr<DamageData>) { PlayEnemySound(_takeDamageList, *_entity); }
void SpeciesAudioBehaviour::OnMeleeAttack() { PlayEnemySound(_meleeAttackList, *_entity); }
void SpeciesAudioBehaviour::OnRangeAttack() { PlayEnemySound(_rangeAttackListConfig, *_entity); }
void SpeciesAudioBehaviour::OnJump() { PlayEnemySound(_jumpList, *_entity); }

void SpeciesAudioBehaviour::OnPreparingChanged(bool isPreparing) {
    // The variable reports both the start and the end of the wind-up; the check leaves the end
    // silent, so one wind-up gives one sound.
    if (isPreparing) PlayEnemySound(_aggressiveList, *_entity);
}

} // namespace Game::Gameplay
