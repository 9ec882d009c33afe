/*
 * Equips a new enemy with its basic values and behaviours, and runs its melee bite. The bite is a
 * chain of events: a request sets off the animation, the attack timer and the attacking flag; the
 * animation event deals the damage; the timer's completion clears the flag and starts the reload.
 * Damage and timer do not wait for each other, so an attack whose animation event never arrives
 * still ends. The handlers work on the entity pointer stored by Init, so Init has to come before
 * any of them.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyInstaller.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectDisposeOnDeathBehaviour.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectInitBehaviour.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Gameplay {

using Corvel::Objects::MeleeAPI;
using Corvel::Objects::WeaponAPI;

namespace {
// Both parameter names are hashed at compile time, so an attack hashes no strings.
constexpr int ATTACK = Engine::Animation::Animator::StringToHash("Attack");
constexpr int ATTACK_INDEX = Engine::Animation::Animator::StringToHash("AttackIndex");
} // namespace

// --- EnemyInstaller

void EnemyInstaller::Install(Corvel::Entities::IEntity& entity) {
    // Each call makes new variables, so enemies set up by one installer share neither species nor
    // pause state.
    Corvel::Objects::CoreAPI::AddEntityType(entity, std::make_shared<Corvel::Elements::ReactiveVariable<EntityType>>(_entityType));
    Corvel::Objects::CoreAPI::AddIsPaused(entity, std::make_shared<Corvel::Elements::ReactiveBool>(false));
    entity.AddBehaviour(std::make_shared<EnemyDeathBehaviour>());
    // The auto-aim point is optional, but the two auto-aim behaviours below are added either way.
    if (_autoAimTransformInstaller) _autoAimTransformInstaller->Install(entity);
    entity.AddBehaviour(std::make_shared<AutoAimObjectInitBehaviour>());
    entity.AddBehaviour(std::make_shared<AutoAimObjectDisposeOnDeathBehaviour>());
}

// --- EnemyAttackBehaviour

void EnemyAttackBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _fastAttackSpeed = MeleeAPI::GetFastAttackSpeed(entity);
    if (!_damage) _damage = std::make_shared<DamageData>(); // so the first bite allocates nothing
    _animatorDispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity);
    if (auto dispatcher = _animatorDispatcher.lock())
        dispatcher->SubscribeOnEvent("attack", Engine::Action<>::Bind<&EnemyAttackBehaviour::OnAttackEvent>(this));
    if (auto timer = MeleeAPI::GetAttackTimer(entity))
        timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&EnemyAttackBehaviour::OnAttackTimerCompleted>(this));
    if (auto request = MeleeAPI::GetMeleeAttackAction(entity))
        request->Subscribe(Engine::Action<>::Bind<&EnemyAttackBehaviour::OnAttackRequested>(this));
    // A new enemy starts with its reload running, just as it does after a bite.
    if (auto reloading = WeaponAPI::GetReloadingTimer(entity)) reloading->ResetAndStart();
}

void EnemyAttackBehaviour::Dispose(Corvel::Entities::IEntity& entity) {
    // The dispatcher is held weakly, so it may be gone by now; then there is nothing left to
    // unsubscribe from.
    if (auto dispatcher = _animatorDispatcher.lock())
        dispatcher->UnsubscribeOnEvent("attack", Engine::Action<>::Bind<&EnemyAttackBehaviour::OnAttackEvent>(this));
    if (auto timer = MeleeAPI::GetAttackTimer(entity))
        timer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&EnemyAttackBehaviour::OnAttackTimerCompleted>(this));
    if (auto request = MeleeAPI::GetMeleeAttackAction(entity))
        request->Unsubscribe(Engine::Action<>::Bind<&EnemyAttackBehaviour::OnAttackRequested>(this));
}

void EnemyAttackBehaviour::OnAttackRequested() {
    auto canAttack = WeaponAPI::GetCanAttack(*_entity);
    // A missing CanAttack value counts as no. A refused request is dropped, not kept for later.
    if (!canAttack || !canAttack->Value()) return;
    auto agent = Corvel::Objects::AIAPI::GetNavMeshAgent(*_entity);
    // An enemy without an agent counts as standing still.
    const float sqrSpeed = agent ? agent->Velocity().SqrMagnitude() : 0.0f;
    auto animator = Corvel::Objects::VisualAPI::GetAnimator(*_entity);
    if (animator) animator->SetTrigger(ATTACK);
    if (auto timer = MeleeAPI::GetAttackTimer(*_entity)) timer->ResetAndStart();
    if (auto attacking = WeaponAPI::GetIsAttacking(*_entity)) attacking->SetValue(true);
    // The squared speed is compared with the threshold itself.
    const float fast = _fastAttackSpeed ? _fastAttackSpeed->Value() : 0.0f;
    // Index 1 is for a slow or standing enemy, 0 for a fast one. With a threshold of 2, a speed of
    // 1.4 gives 1.96 and index 1, while 1.5 gives 2.25 and index 0. Without a threshold value only
    // a full standstill gives 1.
    if (animator) animator->SetInteger(ATTACK_INDEX, sqrSpeed <= fast ? 1 : 0);
}

void EnemyAttackBehaviour::OnAttackEvent() {
    // Reach is measured when the bite lands, not when it was requested, so a target that has
    // stepped away in the meantime takes no damage.
    if (!EnemyUseCases::CheckAttackDistance(*_entity)) {
        P::Log("Target is too far");
        return;
    }
    auto damage = Corvel::Objects::CoreAPI::GetDamage(*_entity);
    // The dereference relies on the check above, which passes only if the target variable exists
    // and holds an entity.
    const auto target = Corvel::Objects::AIAPI::GetTargetEntity(*_entity)->Value();
    TakeDamageUseCases::TryTakeDamage(
        target, DamageData::Next(_damage, damage ? damage->Value() : 0.0f, DamageSource::Enemy, DamageType::Default));
}

void EnemyAttackBehaviour::OnAttackTimerCompleted() {
    // Undoes the flag set in OnAttackRequested; the reload is counted from the end of the attack,
    // not from its start.
    if (auto attacking = WeaponAPI::GetIsAttacking(*_entity)) attacking->SetValue(false);
    if (auto reloading = WeaponAPI::GetReloadingTimer(*_entity)) reloading->ResetAndStart();
}

static const Engine::TypeRegistration<EnemyInstaller> s_installer{"Game::Gameplay::EnemyInstaller"};
static const Engine::TypeRegistration<EnemyAttackBehaviour> s_attack{"Game::Gameplay::EnemyAttackBehaviour"};

} // namespace Game::Gameplay
