/*
 * Implements the installers that turn configured objects into values and behaviours on an entity.
 * An owner calls Install with the entity; value installers return their object for the caller to
 * add under a key, while the others add theirs through the generated API classes and may pass the
 * entity on to nested installers. Order carries meaning, because some steps read back what earlier
 * steps added. Weak scene references are locked during Install, and optional parts are skipped
 * when null. The registrations at the end make the types known to the engine by name.
 */
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/HeroAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Life/AddHitPointsBehaviour.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Life/DeathBehaviour.h"
#include "Game/Gameplay/Player/Life/LogDamageBehaviour.h"
#include "Game/Gameplay/Player/Life/ResistTakeDamageBehaviour.h"
#include "Game/Gameplay/Player/Life/SetMaxHitPointBehaviour.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Game/Gameplay/Player/Weapon/Installers/BaseEntityInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/CompositeInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/EntityParentInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/EventEntityInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/Felix_HeroInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/GunDetailInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/GunDetailModelInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/GunModelInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/HeroEntityInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/HeroEntityMovementInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/HeroEntityVisualInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/PlayerWeaponInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/WeaponInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/WeaponVisualInstaller.h"
#include "Plugins/Corvel/Elements/Functions/Function.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"
#include "Plugins/Corvel/Extensions/Entity/Time/TimeExtensions.h"

namespace Game::Gameplay {

using namespace Corvel::Objects;
using Corvel::Elements::AndExpression;
using Corvel::Elements::Event;
using Corvel::Elements::ReactiveBool;
using Corvel::Elements::ReactiveFloat;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;

namespace {

// Each call allocates a new variable, so values made with these helpers are not shared between
// entities.
std::shared_ptr<ReactiveBool> NewBool(bool value = false) { return std::make_shared<ReactiveBool>(value); }
std::shared_ptr<ReactiveFloat> NewFloat(float value = 0.0f) { return std::make_shared<ReactiveFloat>(value); }
std::shared_ptr<ReactiveVariable<Engine::Vector3>> NewVector(Engine::Vector3 value = {}) {
    return std::make_shared<ReactiveVariable<Engine::Vector3>>(value);
}
std::shared_ptr<ReactiveVariable<Engine::LayerMask>> NewMask(Engine::LayerMask mask) {
    return std::make_shared<ReactiveVariable<Engine::LayerMask>>(mask);
}
// Lets a configured behaviour be left empty: a null pointer is ignored instead of being handed to
// the entity.
void AddBehaviour(IEntity& entity, const std::shared_ptr<Corvel::Entities::IEntityBehaviour>& behaviour) {
    if (behaviour) entity.AddBehaviour(behaviour);
}

} // namespace

// ---- Generic value installers ----

std::shared_ptr<AndExpression<>> AndExpressionInstaller::Install(IEntity& entity) {
    // The conditions are appended to the installer's own expression, not to a copy. Entities
    // installed through the same installer would therefore share one expression holding the
    // conditions of them all.
    if (_value) Corvel::Extensions::AppendBy(*_value, _conditions, entity);
    return _value;
}

std::shared_ptr<Corvel::Elements::Timer> TimerEntityInstaller::Install(IEntity& entity) {
    // Returns null when no timer is configured, and the caller passes that null on to its Add
    // call.
    if (!_value) return _value;
    // Completion actions are subscribed before the timer is connected to an update, so they are in
    // place by the first tick.
    Corvel::Extensions::SubscribeOnCompleteBy(*_value, _completeActions, entity);
    ControlByUpdate(entity);
    return _value;
}

void TimerEntityInstaller::ControlByUpdate(IEntity& entity) {
    if (!_value) return;
    // The action is bound to a raw pointer and does not own the timer. The installer or the entity
    // must keep the timer alive for as long as the subscription can fire.
    const auto tick = Engine::Action<float>::Bind<&Corvel::Elements::Timer::Tick>(_value.get());
    // The mode picks one update signal, so the timer is not ticked by two of them. With
    // FIXED_UPDATE, for example, just the fixed-step signal drives it.
    switch (_updateMode) {
        case UpdateMode::UPDATE: entity.OnUpdate().Subscribe(tick); break;
        case UpdateMode::FIXED_UPDATE: entity.OnFixedUpdate().Subscribe(tick); break;
        case UpdateMode::LATE_UPDATE: entity.OnLateUpdate().Subscribe(tick); break;
        // Nothing is subscribed; whoever owns the timer has to call Tick.
        case UpdateMode::MANUAL: break;
    }
}

std::shared_ptr<Event<>> Event_Entity::Install(IEntity& entity) {
    // Without an event there is nothing to subscribe to, so the configured actions are left unused
    // and null is returned.
    if (_value) Corvel::Extensions::SubscribeAllBy(*_value, _actions, entity);
    return _value;
}

// ---- Any entity ----

void BaseEntityInstaller::Install(IEntity& entity) {
    const auto root = _root.lock();
    // The scene object is reached through the root, so a missing root adds no scene object. The
    // two transform calls below still run and receive null.
    if (root) CoreAPI::AddSceneObject(entity, root->GameObject());
    CoreAPI::AddTransform(entity, root);
    CoreAPI::AddVisualTransform(entity, _visualRoot.lock());
    if (_tagEntityInstaller) _tagEntityInstaller->Install(entity);
}

void CompositeInstaller::Install(IEntity& entity) {
    // Iterates over a copy, so an installer that changes _installPipeline while running cannot
    // invalidate the loop. The copy holds weak pointers and keeps no installer alive; each is
    // locked and tested just before it runs, so one destroyed by an earlier step is skipped.
    const auto pipeline = _installPipeline;
    for (const auto& installer : pipeline)
        if (auto live = installer.lock(); Engine::IsAlive(live)) live->Install(entity);
}

// ---- Hero ----

void HeroEntityInstaller::Install(IEntity& entity) {
    // The radius and the initial maximum speed start at 0 as placeholders for values written
    // later.
    AbilitiyAPI::AddAbilityRadius(entity, NewFloat());
    CoreAPI::AddIsRunning(entity, NewBool());
    CoreAPI::AddInitMaxSpeed(entity, NewFloat());
    AbilitiyAPI::AddIsBurning(entity, NewBool());
    AbilitiyAPI::AddIsPuddleBurning(entity, NewBool());
    // The stat applier works through this event, so the event goes on the entity before the
    // applier is added.
    HeroAPI::AddApplyHeroStatAction(entity, _applyHeroStatAction);
    CoreAPI::AddEntityType(entity, std::make_shared<ReactiveVariable<EntityType>>(EntityType::Player));
    AddBehaviour(entity, _heroStatConfigApplier);
    // From here on the nested installers share this entity, and a cleared one is skipped without
    // stopping those after it.
    if (_meleeAttackInstaller) _meleeAttackInstaller->Install(entity);
    if (_kickInstaller) _kickInstaller->Install(entity);
    if (_entityLifeInstaller) _entityLifeInstaller->Install(entity);
    if (_pushInstaller) _pushInstaller->Install(entity);
    if (_heroGunEntityInstaller) _heroGunEntityInstaller->Install(entity);
    if (_playerAudioInstaller) _playerAudioInstaller->Install(entity);
}

void MeleeAttackInstaller::Install(IEntity& entity) {
    // The timer is wired to the entity's updates by its own Install, then published. Action and
    // reload use separate timers, so either can be missing without affecting the other.
    if (_actionTimer) MeleeAPI::AddMeleeAttackTimer(entity, _actionTimer->Install(entity));
    if (_reloadTimer) MeleeAPI::AddMeleeAttackReloadTimer(entity, _reloadTimer->Install(entity));
    MeleeAPI::AddMeleeAttackAction(entity, std::make_shared<Event<>>());
}

void KickInstaller::Install(IEntity& entity) {
    MeleeAPI::AddMeleeAttackAction(entity, std::make_shared<Event<>>());
    // Without a condition installer no CanKick value is added here, which differs from adding a
    // condition that is false.
    if (_canKick) MeleeAPI::AddCanKick(entity, _canKick->Install(entity));
    MeleeAPI::AddKickPoint(entity, _forcePoint.lock());
    // Force, radius and the kicking flag are passed as the installer holds them, while the mask
    // below is wrapped in a new reactive variable.
    MeleeAPI::AddKickForce(entity, _force);
    MeleeAPI::AddKickRadius(entity, _radius);
    MeleeAPI::AddIsKicking(entity, _isKicking);
    MeleeAPI::AddKickMask(entity, NewMask(_layerMask));
    // Added last, when the kick values above are already on the entity.
    AddBehaviour(entity, _kickBehaviour);
}

void EntityLifeInstaller::Install(IEntity& entity) {
    // The death action comes from configuration and carries its own subscribed actions, whereas
    // the death event below is created empty for each entity.
    if (_deathAction) LifeAPI::AddDeathAction(entity, _deathAction->Install(entity));
    if (_hitPointsInstaller) _hitPointsInstaller->Install(entity);
    // The provider has no default, so null is passed on when none is configured.
    LifeAPI::AddResistProvider(entity, _resistProvider);
    LifeAPI::AddDeathEvent(entity, std::make_shared<Event<>>());
    LifeAPI::AddIsDead(entity, NewBool());
    // The request and the event are separate objects with the same payload type, so subscribing to
    // one does not subscribe to the other.
    LifeAPI::AddTakeDamageAction(entity, std::make_shared<Event<std::shared_ptr<DamageData>>>());
    LifeAPI::AddTakeDamageEvent(entity, std::make_shared<Event<std::shared_ptr<DamageData>>>());
    LifeAPI::AddSetMaxHitPointAction(entity, std::make_shared<Event<float>>());
    LifeAPI::AddReviveAction(entity, std::make_shared<Event<>>());
    LifeAPI::AddIsInverulable(entity, NewBool());
    LifeAPI::AddAddHitPointsAction(entity, std::make_shared<Event<float>>());
    AbilitiyAPI::AddIsPuddleBurning(entity, NewBool());
    AbilitiyAPI::AddIsBurning(entity, NewBool());
    CoreAPI::AddIsStunning(entity, NewBool());
    // The function is stored on the entity and points back to it without owning it, so it must not
    // be called once the entity is gone.
    IEntity* self = &entity;
    LifeAPI::AddIsMaxHitPoints(entity, std::make_shared<Corvel::Elements::Function<bool>>(Engine::Delegate<bool()>([self] {
        // Looked up on each call, not during Install, so the answer follows the current values and
        // does not depend on when the hit points were added.
        const auto max = LifeAPI::GetMaxHitPoints(*self);
        const auto hitPoints = LifeAPI::GetHitPoints(*self);
        // An entity that lacks either value counts as not being at full health.
        if (!max || !hitPoints) return false;
        // With a maximum of 100, hit points of 100 or 120 give true and 40 gives false. The
        // approximate test also accepts a value that rounding has left slightly below the maximum.
        return max->Value() <= hitPoints->Value() || Engine::Mathf::Approximately(max->Value(), hitPoints->Value());
    })));
    // These behaviours are created per entity, unlike the configured ones that an installer holds.
    // They follow the life values, so those are present when the behaviours are added.
    entity.AddBehaviour(std::make_shared<SetMaxHitPointBehaviour>());
    entity.AddBehaviour(std::make_shared<ResistTakeDamageBehaviour>());
    entity.AddBehaviour(std::make_shared<DeathBehaviour>());
    entity.AddBehaviour(std::make_shared<AddHitPointsBehaviour>());
    entity.AddBehaviour(std::make_shared<LogDamageBehaviour>());
}

void GunEntityInstaller::Install(IEntity& entity) {
    WeaponAPI::AddGunPoint(entity, _gunContainer.lock());
    WeaponAPI::AddGunAimTransform(entity, _gunAimTransform.lock());
    // The variable is created even when no weapon is set or it has expired; it then holds an empty
    // entity pointer, and a weapon can be assigned later.
    WeaponAPI::AddWeapon(entity, std::make_shared<ReactiveVariable<EntityPtr>>(EntityPtr(_weapon.lock())));
    WeaponAPI::AddInitGunPosition(entity, NewVector(_initGunPosition));
    WeaponAPI::AddAimMask(entity, NewMask(_aimMask));
    WeaponAPI::AddAttackMask(entity, NewMask(_attackMask));
    // CanShoot has to be added before the enable flag below, which is appended to it after a
    // lookup on the entity.
    if (_canShoot) WeaponAPI::AddCanShoot(entity, _canShoot->Install(entity));
    WeaponAPI::AddSetupGunAction(entity, std::make_shared<Event<EntityPtr>>());
    WeaponAPI::AddIsAiming(entity, NewBool());
    WeaponAPI::AddHasAimTarget(entity, NewBool());
    CoreAPI::AddTargetPosition(entity, NewVector());
    // CanAim starts without configured conditions; the enable flag is the first one this installer
    // gives it.
    WeaponAPI::AddCanAim(entity, std::make_shared<AndExpression<>>());
    // One flag serves both conditions, so setting it to false blocks aiming and shooting together.
    const auto enabled = NewBool(true);
    // The conditions are extended just when the flag was really added. Otherwise they would depend
    // on an object that cannot be reached through the entity.
    if (WeaponAPI::AddIsEnableWeapon(entity, enabled)) {
        if (const auto canAim = WeaponAPI::GetCanAim(entity)) Corvel::Elements::Append(*canAim, enabled);
        // Null when no CanShoot was installed; aiming still gets the flag in that case.
        if (const auto canShoot = WeaponAPI::GetCanShoot(entity)) Corvel::Elements::Append(*canShoot, enabled);
    }
    // Comes last so that the masks, conditions and set-up event exist when the behaviour is added.
    AddBehaviour(entity, _gunSetupBehaviour);
}

void PlayerAudioInstaller::Install(IEntity& entity) { AddBehaviour(entity, _stepAudioBehaviour); }

void HeroEntityMovementInstaller::Install(IEntity& entity) {
    CoreAPI::AddCharacterController(entity, _characterController.lock());
    // The configured numbers are copied into new variables, so run-time changes on the entity do
    // not flow back into the installer.
    CoreAPI::AddMaxSpeed(entity, NewFloat(_maxSpeed));
    CoreAPI::AddAirAcceleration(entity, NewFloat(_airAcceleration));
    CoreAPI::AddDeceleration(entity, NewFloat(_deceleration));
    CoreAPI::AddGravityMultiplier(entity, NewFloat(_gravityMultiplier));
    if (_canMove) CoreAPI::AddCanMove(entity, _canMove->Install(entity));
    CoreAPI::AddRotationRate(entity, NewFloat(_rotationRate));
    CoreAPI::AddRotateDirection(entity, NewVector());
    // Starts as true, unlike the other flags created here, so a new hero begins facing right.
    CoreAPI::AddIsRightDirection(entity, NewBool(true));
    CoreAPI::AddIsRunning(entity, NewBool());
    CoreAPI::AddIsGrounded(entity, NewBool());
    CoreAPI::AddIsMoving(entity, NewBool());
    CoreAPI::AddVerticalVelocity(entity, NewFloat());
    CoreAPI::AddLateralVelocity(entity, NewVector());
    CoreAPI::AddMoveDirection(entity, NewVector());
    CoreAPI::AddVelocity(entity, NewVector());
    // The behaviours follow the speeds, flags and vectors above, which they can then find on the
    // entity as soon as they are added.
    AddBehaviour(entity, _movementBehaviour);
    AddBehaviour(entity, _aimRotationBehaviour);
    AddBehaviour(entity, _aimMaxSpeedBehaviour);
    AddBehaviour(entity, _runBehaviour);
    // Jump and slope values come after the behaviours; code that needs them while a behaviour is
    // being added would find them not yet installed.
    if (_jumpInstaller) _jumpInstaller->Install(entity);
    if (_slopeMovementInstaller) _slopeMovementInstaller->Install(entity);
}

void HeroEntityJumpInstaller::Install(IEntity& entity) {
    // Two distinct events: raising the request does not by itself raise the action.
    CoreAPI::AddJumpAction(entity, std::make_shared<Event<>>());
    CoreAPI::AddJumpRequest(entity, std::make_shared<Event<>>());
    CoreAPI::AddJumpForce(entity, NewFloat(_jumpForce));
}

void SlopeMovementInstaller::Install(IEntity& entity) {
    CoreAPI::AddGroundNormal(entity, NewVector());
    // The limit is configured, while the ground normal above begins as a default vector and is
    // run-time state.
    CoreAPI::AddSlopeAngleLimit(entity, NewFloat(_slopeAngleLimit));
}

void HeroEntityVisualInstaller::Install(IEntity& entity) {
    VisualAPI::AddAnimator(entity, _heroAnimator.lock());
    VisualAPI::AddAnimatorDispatcher(entity, _heroAnimatorDispatcher.lock());
    auto anchors = std::make_shared<Engine::List<std::shared_ptr<Engine::Transform>>>();
    // Expired anchors are kept as null so that positions match the configured list: with three
    // anchors and the second gone, the result is first, null, third. Readers must test an entry
    // before using it.
    for (const auto& anchor : _VFXTransforms) anchors->push_back(anchor.lock());
    VisualAPI::AddVFXTransforms(entity, anchors);
    WeaponAPI::AddGunAnimator(entity, _gunAnimator.lock());
    VisualAPI::AddGunAnimatorDispatcher(entity, _gunAnimatorDispatcher.lock());
    AddBehaviour(entity, _leftPalmRenderBehaviour);
    AddBehaviour(entity, _rightPalmRenderBehaviour);
    AddBehaviour(entity, _playerDeathBehaviour);
    VisualAPI::AddLeftHandLimbSolver(entity, _leftHandSolver.lock());
    VisualAPI::AddRightHandLimbSolver(entity, _rightHandSolver.lock());
    // Placed after the solver calls, since the hand solvers should already be on the entity for
    // it.
    AddBehaviour(entity, _aimLimbSolverBehaviour);
    AddBehaviour(entity, _aimLineRenderingBehaviour);
}

void Felix_HeroInstaller::Install(IEntity& entity) {
    // These start at 0 and come from no field of this installer, so the abilities have no strength
    // or duration until something writes the values.
    AbilitiyAPI::AddMolotovDuration(entity, NewFloat());
    AbilitiyAPI::AddMolotovDamage(entity, NewFloat());
    AbilitiyAPI::AddBurnDamage(entity, NewFloat());
    AbilitiyAPI::AddBurnDuration(entity, NewFloat());
}

// ---- Weapon ----

void WeaponInstaller::Install(IEntity& entity) {
    // The dictionary starts empty and is keyed by slot type, so it holds at most one detail per
    // slot.
    WeaponAPI::AddGunDetails(entity, std::make_shared<Engine::Dictionary<GunDetailType, EntityPtr>>());
    WeaponAPI::AddIsSingleCharging(entity, NewBool());
}

void WeaponVisualInstaller::Install(IEntity& entity) { VisualAPI::AddAnimatorDispatcher(entity, _animatorDispatcher.lock()); }

// The shoot point is locked once, here; a later change to the installer's reference does not reach
// the entity.
void PlayerWeaponInstaller::Install(IEntity& entity) { WeaponAPI::AddShootPoint(entity, _shootPoint.lock()); }

void GunModelInstaller::Install(IEntity& entity) { WeaponAPI::AddGunModel(entity, _gunModel.lock()); }

void EntityParentInstaller::Install(IEntity& entity) { CoreAPI::AddEntityParent(entity, _sceneEntity.lock()); }

// ---- Gun detail ----

void GunDetailInstaller::Install(IEntity& entity) {
    WeaponAPI::AddGunDetailType(entity, std::make_shared<ReactiveVariable<GunDetailType>>(_gunDetailType));
    auto effects = std::make_shared<Engine::List<std::shared_ptr<IDetailEffect>>>();
    // An effect's value installer runs before the effect is listed. The complete list is published
    // after the loop, so code that runs inside these installers cannot find it on the entity yet.
    for (const DetailEffectInstaller& effect : _effectInstallers) {
        if (effect._installer) effect._installer->Install(entity);
        // Added without a null test, so the list has one entry per configured effect, and an unset
        // effect shows up as null.
        effects->push_back(effect._detailEffect);
    }
    WeaponAPI::AddGunDetailEffects(entity, effects);
    CoreAPI::AddID(entity, std::make_shared<ReactiveVariable<std::string>>(_id));
    // Needs the entity's transform, so whatever adds that has to be installed before this detail.
    if (_gunDetailRendererInstaller) _gunDetailRendererInstaller->Install(entity);
}

void GunDetailRendererInstaller::Install(IEntity& entity) {
    auto renderers = std::make_shared<Engine::List<std::shared_ptr<Engine::Rendering::Renderer>>>();
    // Without a transform or its scene object the search is skipped, and the entity receives an
    // empty list instead of no list.
    if (const auto root = CoreAPI::GetTransform(entity)) {
        if (const auto object = root->GameObject())
            for (auto& renderer : object->GetComponentsInChildren<Engine::Rendering::Renderer>(true)) renderers->push_back(renderer);
    }
    WeaponAPI::AddGunDetailRenderers(entity, renderers);
}

void GunDetailModelInstaller::Install(IEntity& entity) {
    auto models = std::make_shared<Engine::List<std::shared_ptr<GunPartModel>>>();
    // Expired models stay in the list as null entries, which keeps its length equal to the
    // configured one.
    for (const auto& model : _gunPartModels) models->push_back(model.lock());
    WeaponAPI::AddGunDetailModel(entity, models);
}

// These objects register their types while static variables are initialised, with no explicit
// call. The string is written out by hand and does not follow a renamed class.
static const Engine::TypeRegistration<AndExpressionInstaller> s_and{"Game::Gameplay::AndExpressionInstaller"};
static const Engine::TypeRegistration<TimerEntityInstaller> s_timer{"Game::Gameplay::TimerEntityInstaller"};
static const Engine::TypeRegistration<Event_Entity> s_event{"Game::Gameplay::Event_Entity"};
static const Engine::TypeRegistration<EventEntityInstaller> s_entityEvent{"Game::Gameplay::EventEntityInstaller"};
static const Engine::TypeRegistration<BaseEntityInstaller> s_base{"Game::Gameplay::BaseEntityInstaller"};
static const Engine::TypeRegistration<CompositeInstaller> s_composite{"Game::Gameplay::CompositeInstaller"};
static const Engine::TypeRegistration<HeroEntityInstaller> s_hero{"Game::Gameplay::HeroEntityInstaller"};
static const Engine::TypeRegistration<MeleeAttackInstaller> s_melee{"Game::Gameplay::MeleeAttackInstaller"};
static const Engine::TypeRegistration<KickInstaller> s_kick{"Game::Gameplay::KickInstaller"};
static const Engine::TypeRegistration<EntityLifeInstaller> s_life{"Game::Gameplay::EntityLifeInstaller"};
static const Engine::TypeRegistration<GunEntityInstaller> s_gun{"Game::Gameplay::GunEntityInstaller"};
static const Engine::TypeRegistration<PlayerAudioInstaller> s_audio{"Game::Gameplay::PlayerAudioInstaller"};
static const Engine::TypeRegistration<HeroEntityMovementInstaller> s_movement{"Game::Gameplay::HeroEntityMovementInstaller"};
static const Engine::TypeRegistration<HeroEntityJumpInstaller> s_jump{"Game::Gameplay::HeroEntityJumpInstaller"};
static const Engine::TypeRegistration<SlopeMovementInstaller> s_slope{"Game::Gameplay::SlopeMovementInstaller"};
static const Engine::TypeRegistration<HeroEntityVisualInstaller> s_visual{"Game::Gameplay::HeroEntityVisualInstaller"};
static const Engine::TypeRegistration<Felix_HeroInstaller> s_felix{"Game::Gameplay::Felix_HeroInstaller"};
static const Engine::TypeRegistration<WeaponInstaller> s_weapon{"Game::Gameplay::WeaponInstaller"};
static const Engine::TypeRegistration<WeaponVisualInstaller> s_weaponVisual{"Game::Gameplay::WeaponVisualInstaller"};
static const Engine::TypeRegistration<PlayerWeaponInstaller> s_playerWeapon{"Game::Gameplay::PlayerWeaponInstaller"};
static const Engine::TypeRegistration<GunModelInstaller> s_gunModel{"Game::Gameplay::GunModelInstaller"};
static const Engine::TypeRegistration<EntityParentInstaller> s_parent{"Game::Gameplay::EntityParentInstaller"};
// Registered like the installers although it is a plain struct, because GunDetailInstaller has a
// registered field that is a list of them.
static const Engine::TypeRegistration<DetailEffectInstaller> s_detailEffect{"Game::Gameplay::DetailEffectInstaller"};
static const Engine::TypeRegistration<GunDetailInstaller> s_detail{"Game::Gameplay::GunDetailInstaller"};
static const Engine::TypeRegistration<GunDetailRendererInstaller> s_renderers{"Game::Gameplay::GunDetailRendererInstaller"};
static const Engine::TypeRegistration<GunDetailModelInstaller> s_detailModel{"Game::Gameplay::GunDetailModelInstaller"};

} // namespace Game::Gameplay
