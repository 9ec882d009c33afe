/*
 * Builds an Imp entity and supplies the parts of it that react to events. Install puts values and
 * behaviours on the entity; the level behaviour then overwrites many of those values with numbers
 * from its config. The other behaviours keep a pointer to the entity in Init and subscribe to its
 * death event, push event, animator event or melee timers. They don't call one another: they work
 * through timers, flags and values looked up on the shared entity, and in the handlers and
 * subscriptions a lookup that finds nothing skips its step.
 */
#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/RotationAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/GripDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/JumpDeathBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
#include "Game/Gameplay/Enemy/Content/Imp/Audio/ImpAudioBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/GripPointBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/ImpPushJumpObjectBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/MeleeAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/MeleeAttackReloadBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/MeleeAttackTimerBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/RangeAttackTimerBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/ImpConfig.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/ImpInstaller.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/ImpLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/JumpFollowDebug.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/SetMaxHitPointBehaviour.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Gameplay/Player/Movement/GripUseCases.h"
#include "Game/Gameplay/Player/Movement/JumpUseCases.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::MeleeAPI;
using Corvel::Objects::WeaponAPI;
using namespace EnemyValues;

// --- ImpInstaller

void ImpInstaller::Install(IEntity& entity) {
    // Only a starting distance: ApplyUnchangedValues later replaces it with the config's
    // TargetFollowDistance.
    AIAPI::AddTargetFollowDistance(entity, _targetFollowDistance);
    // The value has to be on the entity before a level is applied, because ApplyLevel looks it up
    // to overwrite it. With the default level entry the damage goes from 3 to 2.
    WeaponAPI::AddProjectileDamage(entity, New(DEFAULT_PROJECTILE_DAMAGE));
    entity.AddBehaviour(std::make_shared<JumpDeathBehaviour>());
    entity.AddBehaviour(std::make_shared<GripDeathBehaviour>());
    // The installer's result becomes the entity's CanRotate value. With a null installer the
    // entity gets no CanRotate from here.
    if (_canRotate) Corvel::Objects::RotationAPI::AddCanRotate(entity, _canRotate->Install(entity));
    // The level's first maximum is set at init, before the life installer's own behaviour would
    // listen: the new-maximum request and its behaviour come first, as for the other species.
    LifeAPI::AddSetMaxHitPointAction(entity, std::make_shared<Corvel::Elements::Event<float>>());
    entity.AddBehaviour(std::make_shared<SetMaxHitPointBehaviour>());
    EnemyLevelBehaviour::Install(entity, _impLevelBehaviour);
    // From here on each part is optional, and a null pointer leaves that feature out without
    // affecting the others. Life stays behind the level behaviour for the reason given above.
    if (_lifeInstaller) _lifeInstaller->Install(entity);
    if (_patrolInstaller) _patrolInstaller->Install(entity);
    if (_detectEntityInstaller) _detectEntityInstaller->Install(entity);
    if (_notifyEnemyInstaller) _notifyEnemyInstaller->Install(entity);
}

// --- ImpLevelBehaviour

void ImpLevelBehaviour::ApplyUnchangedValues(IEntity& entity) {
    // Without a config the entity keeps the values its installers gave it. Past this point each
    // value is looked up by itself, so an Imp lacking, say, a reload timer still gets its speed
    // and distances.
    if (!_config) return;
    if (auto reloading = WeaponAPI::GetReloadingTimer(entity)) SetCompletedDuration(*reloading, _config->AttackCooldown);
    if (auto agent = AIAPI::GetNavMeshAgent(entity)) agent->SetSpeed(_config->MoveSpeed);
    // The detection radius is fed from ShootDistance, so tuning that one number also changes how
    // far away the Imp notices others.
    SetIfAny(AIAPI::GetDetectRadius(entity), _config->ShootDistance);
    SetIfAny(AIAPI::GetTargetFollowDistance(entity), _config->TargetFollowDistance);
    SetIfAny(AIAPI::GetMinFollowDistance(entity), _config->MinFollowDistance);
    SetIfAny(AIAPI::GetMaxFollowDistance(entity), _config->MaxFollowDistance);
}

// Looks up the level's entry before touching the entity, so a level that isn't in the table
// returns false and leaves the values of the previous level whole. With three entries, level 2
// reads element 1 and level 4 fails.
bool ImpLevelBehaviour::ApplyLevel(IEntity& entity, int level) {
    const ImpLevelConfig* config = nullptr;
    if (!_config || !_config->TryGetConfig(level, config)) return false;
    // Hit points go out as a request, which is why Install adds the action and
    // SetMaxHitPointBehaviour ahead of the level behaviour. The two damages are plain values and
    // are written directly.
    if (auto setMax = LifeAPI::GetSetMaxHitPointAction(entity)) setMax->Invoke(config->HitPoints);
    SetIfAny(WeaponAPI::GetProjectileDamage(entity), config->ProjectileDamage);
    SetIfAny(CoreAPI::GetDamage(entity), config->MeleeDamage);
    return true;
}

// --- Grip release

void GripPointBehaviour::Init(IEntity& entity) {
    // Kept because the death handler receives no arguments. The pointer doesn't own the entity,
    // which must still exist when the event fires.
    _entity = &entity;
    if (auto death = LifeAPI::GetDeathEvent(entity)) death->Subscribe(Engine::Action<>::Bind<&GripPointBehaviour::OnDeath>(this));
}

// Lets go of the grip point at death. FindGripPointNode passes over points that aren't free, so a
// point still held by a dead Imp would be lost to the others.
void GripPointBehaviour::OnDeath() { Game::Core::GripUseCases::ClearGrip(*_entity); }

void ImpPushJumpObjectBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto push = MeleeAPI::GetPushEvent(entity)) push->Subscribe(Engine::Action<>::Bind<&ImpPushJumpObjectBehaviour::OnPush>(this));
}

// A push knocks the Imp off its hold, so the grip is released just as it is at death.
void ImpPushJumpObjectBehaviour::OnPush() { Game::Core::GripUseCases::ClearGrip(*_entity); }

// --- Melee

void MeleeAttackBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    // Damage is tied to the animation, not to the start of the attack: the hit is dealt when the
    // animator raises "meleeAttack". The string has to match the event's name in the animation, or
    // no hit is ever dealt.
    if (auto dispatcher = Corvel::Objects::VisualAPI::GetAnimatorDispatcher(entity))
        dispatcher->SubscribeOnEvent("meleeAttack", Engine::Action<>::Bind<&MeleeAttackBehaviour::OnMeleeAttack>(this));
}

void MeleeAttackBehaviour::OnMeleeAttack() {
    // The target is looked up again at the moment of the hit, since it may have changed or gone
    // since the swing began.
    const auto target = TargetOf(*_entity);
    auto targetTransform = target ? CoreAPI::GetTransform(*target) : nullptr;
    auto ownTransform = CoreAPI::GetTransform(*_entity);
    if (!targetTransform || !ownTransform) return;
    const float distance = Engine::Vector3::Distance(ownTransform->Position(), targetTransform->Position());
    // The reach is exclusive: with a reach of 1.5, a target 1.4 away is hit and one exactly 1.5
    // away is missed. A target that steps back during the swing therefore takes no damage.
    if (!(ValueOf(MeleeAPI::GetMeleeAttackDistance(*_entity)) > distance)) return;
    // The amount is the entity's damage value, which ApplyLevel sets from the level's MeleeDamage.
    TakeDamageUseCases::TryTakeDamage(
        target, std::make_shared<DamageData>(ValueOf(CoreAPI::GetDamage(*_entity)), DamageSource::None, DamageType::Default));
}

void MeleeAttackReloadBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (auto timer = MeleeAPI::GetMeleeAttackTimer(entity))
        timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&MeleeAttackReloadBehaviour::OnMeleeAttackCompleted>(this));
}

void MeleeAttackReloadBehaviour::OnMeleeAttackCompleted() {
    // The reload begins only once the attack has completed, and from zero.
    // MeleeAttackReloadCondition tests this same timer to decide whether the next attack may
    // start.
    if (auto reload = MeleeAPI::GetMeleeAttackReloadTimer(*_entity)) reload->ResetAndStart();
}

void MeleeAttackTimerBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    // Both handlers hang on one timer, so IsAttacking goes up when the attack starts and down when
    // it completes.
    if (auto timer = MeleeAPI::GetMeleeAttackTimer(entity)) {
        timer->OnStarted.Subscribe(Engine::Action<>::Bind<&MeleeAttackTimerBehaviour::OnMeleeAttackStarted>(this));
        timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&MeleeAttackTimerBehaviour::OnMeleeAttackCompleted>(this));
    }
}

void MeleeAttackTimerBehaviour::OnMeleeAttackStarted() { SetIfAny(WeaponAPI::GetIsAttacking(*_entity), true); }
void MeleeAttackTimerBehaviour::OnMeleeAttackCompleted() { SetIfAny(WeaponAPI::GetIsAttacking(*_entity), false); }

// --- JumpFollowDebug

void JumpFollowDebug::SetPosition() {
    auto jumpPoint = _jumpPoint.lock();
    auto debugPoint = _debugPoint.lock();
    auto agent = _agent.lock();
    // The references are weak, so each may be unset or already destroyed. The locked copies keep
    // all three alive until the method returns.
    if (!jumpPoint || !debugPoint || !agent) return;
    Engine::Vector3 position;
    // The agent's area mask limits the search to the areas that agent may use. The position is
    // read only on success, so a failed search leaves the debug point where it was.
    if (Game::Core::JumpUseCases::TryGetJumpPosition(jumpPoint->Position(), agent->AreaMask(), position))
        debugPoint->SetPosition(position);
}

// These statics register their types during static initialisation, without a call from elsewhere.
// Each string repeats a type's qualified name by hand, so the compiler won't notice when a rename
// leaves one behind.
static const Engine::TypeRegistration<ImpLevelConfig> s_levelConfig{"Game::Gameplay::ImpLevelConfig"};
static const Engine::TypeRegistration<ImpConfig> s_config{"Game::Gameplay::ImpConfig"};
static const Engine::TypeRegistration<ImpLevelBehaviour> s_level{"Game::Gameplay::ImpLevelBehaviour"};
static const Engine::TypeRegistration<ImpInstaller> s_installer{"Game::Gameplay::ImpInstaller"};
static const Engine::TypeRegistration<GripPointBehaviour> s_grip{"Game::Gameplay::GripPointBehaviour"};
static const Engine::TypeRegistration<ImpPushJumpObjectBehaviour> s_push{"Game::Gameplay::ImpPushJumpObjectBehaviour"};
static const Engine::TypeRegistration<MeleeAttackBehaviour> s_melee{"Game::Gameplay::MeleeAttackBehaviour"};
static const Engine::TypeRegistration<MeleeAttackReloadBehaviour> s_meleeReload{"Game::Gameplay::MeleeAttackReloadBehaviour"};
static const Engine::TypeRegistration<MeleeAttackTimerBehaviour> s_meleeTimer{"Game::Gameplay::MeleeAttackTimerBehaviour"};
static const Engine::TypeRegistration<RangeAttackTimerBehaviour> s_rangeTimer{"Game::Gameplay::RangeAttackTimerBehaviour"};
static const Engine::TypeRegistration<ImpAudioBehaviour> s_audio{"Game::Gameplay::ImpAudioBehaviour"};
static const Engine::TypeRegistration<JumpFollowDebug> s_jumpFollowDebug{"Game::Gameplay::JumpFollowDebug"};

} // namespace Game::Gameplay
