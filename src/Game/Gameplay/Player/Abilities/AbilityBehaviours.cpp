/*
 * Equips entities with hero abilities and holds the behaviours, conditions and timed effects that
 * work with them. Installers put values, timers and behaviours on the entity; the behaviours
 * subscribe to those values in Init and let go in Dispose, while the conditions look their value
 * up at each call. A timed effect lives on its Timer, which OnUpdate advances and whose events
 * call back into the effect. An effect leaves its entity through Delete, either from OnFinished or
 * from EffectControlBehaviour when the entity dies.
 */
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Abilities/AbilityGunAnimatorBehaviour.h"
#include "Game/Gameplay/Player/Abilities/AbilityReloadCondition.h"
#include "Game/Gameplay/Player/Abilities/AbilityReloadTimeBehaviour.h"
#include "Game/Gameplay/Player/Abilities/EffectControlBehaviour.h"
#include "Game/Gameplay/Player/Abilities/HeroAbilityInstaller.h"
#include "Game/Gameplay/Player/Abilities/HeroLisaInstaller.h"
#include "Game/Gameplay/Player/Abilities/HeroMaxInstaller.h"
#include "Game/Gameplay/Player/Abilities/HeroRomanInstaller.h"
#include "Game/Gameplay/Player/Abilities/NotUseAbilityCondition.h"
#include "Game/Gameplay/Player/Abilities/PeriodEffectBehaviour.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::WeaponAPI;

// --- installers

void HeroAbilityInstaller::Install(IEntity& entity) {
    AbilitiyAPI::AddAbilityAction(entity, std::make_shared<Corvel::Elements::Event<>>());
    AbilitiyAPI::AddAbilityReloadTime(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f));
    // This installer and the two timer installers are optional; the entity simply goes without the
    // value of one that is not set.
    if (_canUseAbilityInstaller) AbilitiyAPI::AddCanUseAbility(entity, _canUseAbilityInstaller->Install(entity));
    AbilitiyAPI::AddIsUseAbility(entity, std::make_shared<Corvel::Elements::ReactiveBool>(false));
    if (_abilityReloadTimerInstaller) AbilitiyAPI::AddAbilityReloadTimer(entity, _abilityReloadTimerInstaller->Install(entity));
    if (_abilityTimerInstaller) AbilitiyAPI::AddAbilityTimer(entity, _abilityTimerInstaller->Install(entity));
    // Behaviours go on after the values: their Init looks up the reload time and the use flag
    // once, and does not subscribe if it finds nothing.
    entity.AddBehaviour(std::make_shared<AbilityReloadTimeBehaviour>());
    entity.AddBehaviour(std::make_shared<AbilityGunAnimatorBehaviour>());
}

void HeroLisaInstaller::Install(IEntity& entity) {
    CoreAPI::AddID(entity, std::make_shared<Corvel::Elements::ReactiveVariable<std::string>>(ID));
    if (_healAbilityInstaller) _healAbilityInstaller->Install(entity);
}

void HeroMaxInstaller::Install(IEntity& entity) {
    AbilitiyAPI::AddExplosionMask(entity, std::make_shared<Corvel::Elements::ReactiveVariable<Engine::LayerMask>>(_abilityMask));
    AbilitiyAPI::AddAbilityDuration(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(ABILITY_DURATION));
    WeaponAPI::AddPeriodDamage(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(PERIOD_DAMAGE));
    AbilitiyAPI::AddElectricDamage(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(ELECTRIC_DAMAGE));
    // The installer's own instance is added, not a copy, and only after the values above are on
    // the entity.
    if (_electricFieldAbilityBehaviour) entity.AddBehaviour(_electricFieldAbilityBehaviour);
}

// --- cooldown and gun animator

void AbilityReloadTimeBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _reloadTime = AbilitiyAPI::GetAbilityReloadTime(entity);
    if (_reloadTime) _reloadTime->Subscribe(Engine::Action<float>::Bind<&AbilityReloadTimeBehaviour::OnReloadTimeChanged>(this));
}

void AbilityReloadTimeBehaviour::Dispose(IEntity&) {
    if (_reloadTime) _reloadTime->Unsubscribe(Engine::Action<float>::Bind<&AbilityReloadTimeBehaviour::OnReloadTimeChanged>(this));
}

void AbilityReloadTimeBehaviour::OnReloadTimeChanged(float reloadTime) {
    // Looked up at each change rather than in Init, so the timer may be added or replaced later.
    const auto timer = AbilitiyAPI::GetAbilityReloadTimer(*_entity);
    if (!timer) return;
    timer->SetDuration(reloadTime);
    // This also holds for a change in the middle of a cooldown: the timer jumps to its end instead
    // of keeping the time already passed.
    timer->SetProgress(1.0f);  // a new cooldown reads as finished
}

void AbilityGunAnimatorBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _isUseAbility = AbilitiyAPI::GetIsUseAbility(entity);
    if (_isUseAbility) _isUseAbility->Subscribe(Engine::Action<bool>::Bind<&AbilityGunAnimatorBehaviour::OnUseAbilityChanged>(this));
}

void AbilityGunAnimatorBehaviour::Dispose(IEntity&) {
    if (_isUseAbility) _isUseAbility->Unsubscribe(Engine::Action<bool>::Bind<&AbilityGunAnimatorBehaviour::OnUseAbilityChanged>(this));
}

void AbilityGunAnimatorBehaviour::OnUseAbilityChanged(bool isUseAbility) {
    // The animator is fetched at each change, so the flag goes to whichever one the entity has at
    // that moment.
    if (const auto animator = WeaponAPI::GetGunAnimator(*_entity)) animator->SetBool("IsUseAbility", isUseAbility);
}

// --- conditions

AbilityReloadCondition::Callback AbilityReloadCondition::Create(IEntity& entity) const {
    // The callback keeps only the entity's address and must not be called after the entity is
    // gone. The timer is looked up anew each time, so a replaced timer is respected.
    return [entity = &entity] { return !RequiredValue<Corvel::Elements::Timer>(*entity, AbilitiyAPI::AbilityReloadTimer)->IsPlaying(); };
}

NotUseAbilityCondition::Callback NotUseAbilityCondition::Create(IEntity& entity) const {
    // Holds the bare entity address too, with the same limit on its lifetime.
    return [entity = &entity] {
        return !RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(*entity, AbilitiyAPI::IsUseAbility)->Value();
    };
}

// --- timed effects

void PeriodEffectBehaviour::OnUpdate(IEntity&, float deltaTime) {
    // The tick may end the effect and with it this behaviour; the timer outlives its tick.
    const auto timer = Timer;
    timer->Tick(deltaTime);
}

// Meant to run once per effect, since another call would subscribe both handlers again; a refresh
// goes through UpdateTime alone. Subscribing comes first, so the handlers are in place when the
// timer starts.
void PeriodEffectBehaviour::ConstructTimer(float duration) {
    Timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&PeriodEffectBehaviour::Finished>(this));
    Timer->OnSecondPassed.Subscribe(Engine::Action<>::Bind<&PeriodEffectBehaviour::SecondPassed>(this));
    UpdateTime(duration);
}

void PeriodEffectBehaviour::UpdateTime(float duration) {
    // Refreshing a 5 second effect at 3.4 seconds gives it a full 5 seconds again, while the 0.4
    // already gathered stays, so the next second passes 0.6 later.
    Timer->SetDuration(duration);
    // Back to 0 without the timer's reset, which would drop the partial second: a refreshed
    // effect keeps its once-per-second rhythm.
    Timer->SetTime(0.0f);
    // A refresh finds the timer still playing and leaves it running; only a new or stopped timer
    // needs Start.
    if (!Timer->IsPlaying()) Timer->Start();
}

void PeriodEffectBehaviour::OnFinished() {
    Timer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&PeriodEffectBehaviour::Finished>(this));
    Timer->OnSecondPassed.Unsubscribe(Engine::Action<>::Bind<&PeriodEffectBehaviour::SecondPassed>(this));
    // Must stay last: the entity may have held the final reference, so this object may be gone
    // when Delete returns.
    Delete();
}

void PeriodEffectBehaviour::TakeDamage(float damage, DamageSource source, DamageType type) {
    if (!Entity) return;
    const auto takeDamage = LifeAPI::GetTakeDamageAction(*Entity);
    if (!takeDamage) return;
    // One record is reused for each hit, so a listener that keeps the pointer will see the numbers
    // of later hits.
    _damageRecord->Damage = damage;
    _damageRecord->Source = source;
    _damageRecord->Type = type;
    takeDamage->Invoke(_damageRecord);
}

void PeriodEffectBehaviour::Delete() {
    if (!Entity) return;
    // Held while it leaves the entity, which may own the last reference.
    const Corvel::Entities::IEntityBehaviour* me = this;
    Corvel::Entities::BehaviourPtr self;
    for (const auto& behaviour : Entity->Behaviours())
        if (behaviour.get() == me) self = behaviour;
    // Removal waits until the loop is over, so the list is not changed while it is being walked.
    // If the behaviour is no longer on the entity, self is empty and nothing happens.
    if (self) Entity->DelBehaviour(self);
}

void EffectControlBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (const auto isDead = LifeAPI::GetIsDead(entity))
        isDead->Subscribe(Engine::Action<bool>::Bind<&EffectControlBehaviour::OnDeadChanged>(this));
}

void EffectControlBehaviour::Dispose(IEntity& entity) {
    if (const auto isDead = LifeAPI::GetIsDead(entity))
        isDead->Unsubscribe(Engine::Action<bool>::Bind<&EffectControlBehaviour::OnDeadChanged>(this));
}

void EffectControlBehaviour::OnDeadChanged(bool isDead) {
    if (!isDead) return;
    // Each Delete takes one effect off; an effect that stays would be deleted once only.
    for (std::size_t guard = _entity->Behaviours().Count(); guard > 0; --guard) {
        // Each pass searches from the start, because Delete changes the list. With five
        // behaviours, two of them effects, two passes delete and the third finds none and returns.
        // The starting count caps the passes, so an effect that refuses to leave cannot loop
        // forever.
        std::shared_ptr<IEffectBehaviour> effect;
        for (const auto& behaviour : _entity->Behaviours())
            if ((effect = std::dynamic_pointer_cast<IEffectBehaviour>(behaviour))) break;
        if (!effect) return;
        // The local pointer keeps the effect alive until its Delete has returned.
        effect->Delete();
    }
}

namespace {
const Engine::TypeRegistration<HeroAbilityInstaller> s_abilityInstaller{"Game::Gameplay::HeroAbilityInstaller"};
const Engine::TypeRegistration<HeroRomanInstaller> s_roman{"Game::Gameplay::HeroRomanInstaller"};
const Engine::TypeRegistration<HeroLisaInstaller> s_lisa{"Game::Gameplay::HeroLisaInstaller"};
const Engine::TypeRegistration<HeroMaxInstaller> s_max{"Game::Gameplay::HeroMaxInstaller"};
const Engine::TypeRegistration<AbilityReloadTimeBehaviour> s_reloadTime{"Game::Gameplay::AbilityReloadTimeBehaviour"};
const Engine::TypeRegistration<AbilityGunAnimatorBehaviour> s_gunAnimator{"Game::Gameplay::AbilityGunAnimatorBehaviour"};
const Engine::TypeRegistration<AbilityReloadCondition> s_reloadCondition{"Game::Gameplay::AbilityReloadCondition"};
const Engine::TypeRegistration<NotUseAbilityCondition> s_notUse{"Game::Gameplay::NotUseAbilityCondition"};
const Engine::TypeRegistration<EffectControlBehaviour> s_effectControl{"Game::Gameplay::EffectControlBehaviour"};
} // namespace

} // namespace Game::Gameplay
