/*
 * Implements explosives and the things they break, joined by values and events stored in an
 * entity. ExplosionInstaller stores the blast's settings and two events, so it has to run before
 * the behaviours' Init looks them up. A trigger, damage or a wrong-class touch raises the start
 * request; ExplosionBehaviour answers by running a timer, deals the damage when it completes and
 * then raises the explosion event for effects, sound and scene listeners. Walls and windows listen
 * to the explosion action of their own entities. Most one-time reactions unsubscribe before they
 * act.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Layers.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Pool/Pool.h"
#include "Engine/UI/UICalls.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/InteractiveObjectsAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/DebrisExplosion.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/DestructibleWallBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/DestructibleWindowBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/ExplosionAudioBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/ExplosionBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/ExplosionInstaller.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/ExplosionTimerVFXBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/ExplosionVFXBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/OnEnterTriggerExplosionBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/OnExplosionEventBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/OnGetDamageExplosionBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Explosives/OnWrongClassExplosionBehaviour.h"
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

using Corvel::Entities::IEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::InteractiveObjectsAPI;
using Corvel::Objects::LifeAPI;
using Engine::Vector3;
using Game::Gameplay::ExplosionInfo;
using Game::Gameplay::GrenadeUseCases;
using Game::Gameplay::RequiredValue;
using Event = Corvel::Elements::IEvent<>;
using PercentageVariable = Corvel::Elements::IReactiveVariable<std::shared_ptr<Game::Gameplay::PercentageDamageByTypeConfig>>;

// The strings are the names under which the types are registered, so they have to change together
// with whatever data refers to them.
static const Engine::TypeRegistration<ExplosionInstaller> s_installer{"ExplosionInstaller"};
static const Engine::TypeRegistration<ExplosionBehaviour> s_explosion{"ExplosionBehaviour"};
static const Engine::TypeRegistration<OnEnterTriggerExplosionBehaviour> s_onEnter{"OnEnterTriggerExplosionBehaviour"};
static const Engine::TypeRegistration<OnGetDamageExplosionBehaviour> s_onDamage{"OnGetDamageExplosionBehaviour"};
static const Engine::TypeRegistration<OnWrongClassExplosionBehaviour> s_onWrongClass{"OnWrongClassExplosionBehaviour"};
static const Engine::TypeRegistration<ExplosionTimerVFXBehaviour> s_timerVfx{"ExplosionTimerVFXBehaviour"};
static const Engine::TypeRegistration<ExplosionVFXBehaviour> s_vfx{"ExplosionVFXBehaviour"};
static const Engine::TypeRegistration<ExplosionAudioBehaviour> s_audio{"ExplosionAudioBehaviour"};
static const Engine::TypeRegistration<OnExplosionEventBehaviour> s_onExplosionEvent{"OnExplosionEventBehaviour"};
static const Engine::TypeRegistration<DebrisExplosion> s_debris{"DebrisExplosion"};
static const Engine::TypeRegistration<DestructibleWallBehaviour> s_wall{"DestructibleWallBehaviour"};
static const Engine::TypeRegistration<DestructibleWindowBehaviour> s_window{"DestructibleWindowBehaviour"};
// The take-damage request that an explosive's configuration installs under LifeAPI::TakeDamageAction.
static const Engine::TypeRegistration<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>> s_damageEvent{
    "Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>"};

namespace {

// Binds the name to DebrisExplosion only. ExplosionBehaviour has a method of the same name, which
// is reached through its timer and not through this table.
struct Calls {
    Calls() { Engine::UI::UICalls::Add<&DebrisExplosion::Explosion>("Explosion"); }
};
const Calls s_calls;

// Two points closer than this give no direction.
constexpr float DIRECTION_THRESHOLD = 1e-5f;

// Gives a unit vector, so callers can multiply it by a force and get the same strength at any
// distance. From (0,0,0) to (3,0,4) the length is 5 and the result (0.6,0,0.8). Points that nearly
// coincide give zero, which avoids dividing by almost nothing and means no push at all.
Vector3 DirectionFromTo(Vector3 from, Vector3 to) {
    const Vector3 delta = to - from;
    const float length = delta.Magnitude();
    return length > DIRECTION_THRESHOLD ? delta / length : Vector3::Zero();
}

// A velocity change along the impulse and the turn it gives when applied at the point (the
// engine's bodies have unit mass and inertia).
void PushAt(Engine::Physics::Rigidbody& body, Vector3 impulse, Vector3 point) {
    // The turn is the arm from the body's position to the point, crossed with the impulse. For a
    // body at the origin, a point at (0,1,0) and an impulse of (2,0,0), the torque is (0,0,-2). An
    // impulse whose line passes through the body's position gives no turn.
    body.AddForce(impulse);
    const auto transform = body.Transform();
    if (transform) body.AddTorque(Vector3::Cross(point - transform->Position(), impulse));
}

// Compares layer names without regard to case. The size check has to come first, because
// std::equal reads as many characters from the wanted name as the layer's name has. The casts to
// unsigned char are needed because std::tolower is undefined for negative values.
bool IsLayerNamed(int layer, std::string_view wanted) {
    const std::string name = Engine::Layers::LayerToName(layer);
    return name.size() == wanted.size() && std::equal(name.begin(), name.end(), wanted.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Indexed by the numeric value of EntityType, so the order must follow the enum, and a new type
// needs its name at the matching place.
constexpr std::array<std::string_view, 11> ENTITY_TYPE_NAMES{"None", "Player", "InteractiveObject", "ExplosiveObject", "DestructibleObject",
                                                             "Infected", "Barfer", "Imp", "Mantis", "Thug", "Manticore"};

// A value outside the table is printed as its number: 10 gives "Manticore", 11 gives "11". A
// negative value turns into a huge index and also ends up as a number.
std::string EntityTypeName(Game::Gameplay::EntityType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < ENTITY_TYPE_NAMES.size() ? std::string(ENTITY_TYPE_NAMES[index]) : std::to_string(static_cast<int>(type));
}

// The ways of lighting the fuse below meet here. They raise the entity's request and don't touch
// the timer, so the fuse effect hears it as well. An entity without the request is left alone.
void RaiseStartExplosion(IEntity& entity) {
    if (const auto start = InteractiveObjectsAPI::GetStartExplosionAction(entity)) start->Invoke();
}

} // namespace

// --- installer

void ExplosionInstaller::Register(Engine::TypeBuilder<ExplosionInstaller> type) {
    // These names are the keys of the serialized fields; a member can be renamed freely, but its
    // key has to keep matching the data.
    type.Field("damage", &ExplosionInstaller::_damage)
        .Field("percentageDamageConfig", &ExplosionInstaller::_percentageDamageConfig)
        .Field("isPercentageDamage", &ExplosionInstaller::_isPercentageDamage)
        .Field("explosionRadius", &ExplosionInstaller::_explosionRadius)
        .Field("explosionMask", &ExplosionInstaller::_explosionMask)
        .Field("position", &ExplosionInstaller::_position)
        .Field("startExplosionActionInstaller", &ExplosionInstaller::_startExplosionActionInstaller)
        .Field("onExplosionEventInstaller", &ExplosionInstaller::_onExplosionEventInstaller);
}

// Copies the configured values into reactive variables of the entity, so a later change has to be
// made on the entity, not on this installer.
void ExplosionInstaller::Install(IEntity& entity) {
    // An expired position gives a null transform; the blast, effect and sound then fall back to
    // the world origin.
    CoreAPI::AddTransform(entity, _position.lock());
    AbilitiyAPI::AddExplosionRadius(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(_explosionRadius));
    AbilitiyAPI::AddExplosionMask(entity, std::make_shared<Corvel::Elements::ReactiveVariable<Engine::LayerMask>>(_explosionMask));
    // Only one kind of damage is installed. A percentage explosive needs its config set: with a
    // null one, Explosion turns to the flat damage, which this branch doesn't add.
    if (_isPercentageDamage)
        LifeAPI::AddPercentageDamageData(
            entity, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Game::Gameplay::PercentageDamageByTypeConfig>>>(
                        _percentageDamageConfig));
    else
        CoreAPI::AddDamage(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(_damage));
    // Clearing an installer in the data leaves its event out of the entity, while
    // ExplosionBehaviour requires the start request and the effects require the explosion event.
    if (_startExplosionActionInstaller) InteractiveObjectsAPI::AddStartExplosionAction(entity, _startExplosionActionInstaller->Install(entity));
    if (_onExplosionEventInstaller) InteractiveObjectsAPI::AddOnExplosionEvent(entity, _onExplosionEventInstaller->Install(entity));
}

// --- the fuse and the blast

void ExplosionBehaviour::Init(IEntity& entity) {
    // Looks up the request and the timer, then subscribes to both. The timer is not among the
    // values ExplosionInstaller adds, so the entity has to get it from another installer before
    // this runs.
    _entity = &entity;
    _startExplosion = RequiredValue<Event>(entity, InteractiveObjectsAPI::StartExplosionAction);
    _timer = RequiredValue<Corvel::Elements::Timer>(entity, Corvel::Objects::WeaponAPI::AttackDelayTimer);
    _startExplosion->Subscribe(Engine::Action<>::Bind<&ExplosionBehaviour::StartTimer>(this));
    _timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&ExplosionBehaviour::Explosion>(this));
    // The flags record which subscriptions are still held, since StartTimer and Explosion each
    // drop their own before Dispose.
    _listeningStart = _listeningTimer = true;
}

void ExplosionBehaviour::Dispose(IEntity&) {
    // Unsubscribing with a newly bound action relies on two actions for the same method and object
    // counting as equal. The same pattern is used throughout.
    if (_listeningStart) _startExplosion->Unsubscribe(Engine::Action<>::Bind<&ExplosionBehaviour::StartTimer>(this));
    if (_listeningTimer) _timer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&ExplosionBehaviour::Explosion>(this));
    _listeningStart = _listeningTimer = false;
}

// Runs on the first start request and then stops listening, so a second hit during the countdown
// can't set the fuse back. A direct call skips that guard and restarts the timer.
void ExplosionBehaviour::StartTimer() {
    Game::P::Log("StartTimer");
    // A fuse is lit once.
    if (_listeningStart) _startExplosion->Unsubscribe(Engine::Action<>::Bind<&ExplosionBehaviour::StartTimer>(this));
    _listeningStart = false;
    _timer->ResetAndStart();
}

// Called by the damage pass for a type the table doesn't list. Each type is remembered after its
// first report, so three Imps in the radius without an entry give one log line, not three.
void ExplosionBehaviour::OnMissingPercentage(Game::Gameplay::EntityType type) {
    if (std::find(_reportedTypes.begin(), _reportedTypes.end(), type) != _reportedTypes.end()) return;
    _reportedTypes.push_back(type);
    Game::P::LogError("Explosion: the percentage table of " + _entity->Name() + " has no entry for " + EntityTypeName(type) +
                      "; such entities are not hurt");
}

// Reads radius, mask, position and damage only now, so changes made while the fuse burns still
// count, and an explosive that has moved blasts from where it is.
void ExplosionBehaviour::Explosion() {
    Game::P::Log("Explosion");
    // Unsubscribed before any damage is dealt, so nothing the blast sets off can make the timer's
    // completion call this again.
    if (_listeningTimer) _timer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&ExplosionBehaviour::Explosion>(this));
    _listeningTimer = false;
    IEntity& entity = *_entity;
    const float radius = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, AbilitiyAPI::ExplosionRadius)->Value();
    const Engine::LayerMask mask = RequiredValue<Corvel::Elements::IReactiveVariable<Engine::LayerMask>>(entity, AbilitiyAPI::ExplosionMask)->Value();
    const auto transform = CoreAPI::GetTransform(entity);
    const Vector3 centre = transform ? transform->Position() : Vector3::Zero();
    std::shared_ptr<PercentageVariable> percentage;
    // A percentage table takes precedence. Flat damage is looked up only in the other branch, so a
    // percentage explosive needn't have any.
    if (LifeAPI::TryGetPercentageDamageData(entity, percentage) && percentage->Value())
        GrenadeUseCases::TakePercentageDamageBodyExplosion(centre, radius, mask, *percentage->Value(),
                                                           [this](Game::Gameplay::EntityType type) { OnMissingPercentage(type); });
    else
        GrenadeUseCases::TakeDamageBodyExplosion(centre, radius, mask, RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, CoreAPI::Damage)->Value());
    // Raised last, so listeners run after the victims have been damaged.
    if (const auto exploded = InteractiveObjectsAPI::GetOnExplosionEvent(entity)) exploded->Invoke();
}

// --- what lights the fuse

void OnEnterTriggerExplosionBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _sensor = RequiredValue<Game::Gameplay::TriggerSensor>(entity, Corvel::Objects::PhysicsAPI::TriggerSensor);
    // Waits for something to enter the entity's trigger sensor; the fuse itself isn't touched
    // until OnEntered accepts the collider.
    _sensor->OnEntered.Subscribe(
        Engine::Action<const Game::Gameplay::TriggerSensor::ColliderPtr&>::Bind<&OnEnterTriggerExplosionBehaviour::OnEntered>(this));
}

// Clearing the sensor makes a second call do nothing, so it can be called again after the trigger
// has fired.
void OnEnterTriggerExplosionBehaviour::StopListening() {
    if (_sensor)
        _sensor->OnEntered.Unsubscribe(
            Engine::Action<const Game::Gameplay::TriggerSensor::ColliderPtr&>::Bind<&OnEnterTriggerExplosionBehaviour::OnEntered>(this));
    _sensor.reset();
}

void OnEnterTriggerExplosionBehaviour::OnEntered(const Game::Gameplay::TriggerSensor::ColliderPtr& collider) {
    const auto object = collider ? collider->GameObject() : nullptr;
    if (!object) return;
    // Only these three layers set it off. Anything else, such as a prop on another layer, is
    // ignored and leaves the trigger armed.
    const int layer = object->Layer();
    if (!IsLayerNamed(layer, "Player") && !IsLayerNamed(layer, "Enemy") && !IsLayerNamed(layer, "EnemyBody")) return;
    // Stops first, so a character with several colliders raises the request once, even if they
    // enter together.
    StopListening();
    RaiseStartExplosion(*_entity);
}

// Both actions are optional: an entity with only one of them is set off by that one, and an entity
// with neither is never set off from here.
void OnGetDamageExplosionBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    LifeAPI::TryGetTakeDamageAction(entity, _takeDamage);
    LifeAPI::TryGetTakeExplosionAction(entity, _takeExplosion);
    if (_takeDamage) _takeDamage->Subscribe(Engine::Action<DamagePtr>::Bind<&OnGetDamageExplosionBehaviour::OnDamage>(this));
    if (_takeExplosion) _takeExplosion->Subscribe(Engine::Action<ExplosionInfo>::Bind<&OnGetDamageExplosionBehaviour::OnExplosion>(this));
}

void OnGetDamageExplosionBehaviour::StopListening() {
    if (_takeDamage) _takeDamage->Unsubscribe(Engine::Action<DamagePtr>::Bind<&OnGetDamageExplosionBehaviour::OnDamage>(this));
    if (_takeExplosion) _takeExplosion->Unsubscribe(Engine::Action<ExplosionInfo>::Bind<&OnGetDamageExplosionBehaviour::OnExplosion>(this));
    _takeDamage.reset();
    _takeExplosion.reset();
}

// Damage and blasts both end here. Because explosions count, one explosive can light the fuse of
// another in its radius, which then burns down its own delay.
void OnGetDamageExplosionBehaviour::Activate() {
    Game::P::Log("GetDamage");
    // Drops both subscriptions, so a hit and a blast arriving together still make one request.
    StopListening();
    RaiseStartExplosion(*_entity);
}

void OnWrongClassExplosionBehaviour::Register(Engine::TypeBuilder<OnWrongClassExplosionBehaviour> type) {
    type.Field("touchButton", &OnWrongClassExplosionBehaviour::_touchButton);
}

// Without a button nothing is subscribed and _listening stays false, which StopListening checks
// later.
void OnWrongClassExplosionBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    const auto button = _touchButton.lock();
    if (!button) return;
    button->WrongClass_Event.AddListener(Engine::Action<>::Bind<&OnWrongClassExplosionBehaviour::Activate>(this));
    _listening = true;
}

void OnWrongClassExplosionBehaviour::StopListening() {
    // The button is a scene object that may already be gone; its listener list went with it, so
    // only the flag needs clearing.
    if (const auto button = _touchButton.lock(); button && _listening)
        button->WrongClass_Event.RemoveListener(Engine::Action<>::Bind<&OnWrongClassExplosionBehaviour::Activate>(this));
    _listening = false;
}

void OnWrongClassExplosionBehaviour::Activate() {
    StopListening();
    if (_entity) RaiseStartExplosion(*_entity);
}

// --- effects

void ExplosionTimerVFXBehaviour::Register(Engine::TypeBuilder<ExplosionTimerVFXBehaviour> type) {
    type.Field("timerParticles", &ExplosionTimerVFXBehaviour::_timerParticles);
}

void ExplosionTimerVFXBehaviour::Init(IEntity& entity) {
    _startExplosion = RequiredValue<Event>(entity, InteractiveObjectsAPI::StartExplosionAction);
    // This subscription is separate from the fuse's and stays after the first request. A repeated
    // request only activates the particles again.
    _startExplosion->Subscribe(Engine::Action<>::Bind<&ExplosionTimerVFXBehaviour::OnStart>(this));
}

void ExplosionTimerVFXBehaviour::Dispose(IEntity&) {
    if (_startExplosion) _startExplosion->Unsubscribe(Engine::Action<>::Bind<&ExplosionTimerVFXBehaviour::OnStart>(this));
}

// Nothing here switches the particles off again, so they stay active until something else hides
// them or their object.
void ExplosionTimerVFXBehaviour::OnStart() {
    if (const auto particles = _timerParticles.lock()) particles->SetActive(true);
}

void ExplosionVFXBehaviour::Register(Engine::TypeBuilder<ExplosionVFXBehaviour> type) {
    type.Field("explosionVfx", &ExplosionVFXBehaviour::_explosionVfx);
}

void ExplosionVFXBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _onExplosion = RequiredValue<Event>(entity, InteractiveObjectsAPI::OnExplosionEvent);
    _onExplosion->Subscribe(Engine::Action<>::Bind<&ExplosionVFXBehaviour::OnExplosion>(this));
}

void ExplosionVFXBehaviour::Dispose(IEntity&) {
    if (_onExplosion) _onExplosion->Unsubscribe(Engine::Action<>::Bind<&ExplosionVFXBehaviour::OnExplosion>(this));
}

// An explosive without an effect template is valid and shows nothing. The effect is placed without
// rotation, whatever way the explosive is turned, and at the origin if there is no transform.
void ExplosionVFXBehaviour::OnExplosion() {
    if (!_explosionVfx) return;
    const auto transform = CoreAPI::GetTransform(*_entity);
    Engine::Pool::Spawn(_explosionVfx, transform ? transform->Position() : Vector3::Zero(), Engine::Quaternion::Identity());
}

void ExplosionAudioBehaviour::Register(Engine::TypeBuilder<ExplosionAudioBehaviour> type) {
    type.Field("notifyRadius", &ExplosionAudioBehaviour::_notifyRadius).Field("config", &ExplosionAudioBehaviour::_config);
}

void ExplosionAudioBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _onExplosionEvent = RequiredValue<Event>(entity, InteractiveObjectsAPI::OnExplosionEvent);
    _onExplosionEvent->Subscribe(Engine::Action<>::Bind<&ExplosionAudioBehaviour::OnExplosion>(this));
}

void ExplosionAudioBehaviour::Dispose(IEntity&) {
    if (_onExplosionEvent) _onExplosionEvent->Unsubscribe(Engine::Action<>::Bind<&ExplosionAudioBehaviour::OnExplosion>(this));
    // Released so that a second Dispose finds nothing to unsubscribe.
    _onExplosionEvent.reset();
}

void ExplosionAudioBehaviour::OnExplosion() {
    const auto audio = Game::Core::AudioManager::Instance();
    // Without an audio manager or clip list the explosion makes no sound, and nothing is reported
    // through this call either.
    if (!audio || !_config) return;
    const auto transform = CoreAPI::GetTransform(*_entity);
    // The sound names the player as its source whatever lit the fuse, and passes the exploding
    // entity along. The clip is drawn anew for each explosion.
    audio->PlaySound(Game::Core::AudioData(_config->GetRandom(), 1.0f, transform ? transform->Position() : Vector3::Zero(), _notifyRadius,
                                           Game::Gameplay::DamageSource::Player),
                     true, _entity);
}

void OnExplosionEventBehaviour::Register(Engine::TypeBuilder<OnExplosionEventBehaviour> type) {
    type.Field("onExplosionEvent", &OnExplosionEventBehaviour::_onExplosionEvent);
}

void OnExplosionEventBehaviour::Init(IEntity& entity) {
    _onExplosion = RequiredValue<Event>(entity, InteractiveObjectsAPI::OnExplosionEvent);
    // Uses the same event as the effect and the sound, so the scene's reaction also follows the
    // damage.
    _onExplosion->Subscribe(Engine::Action<>::Bind<&OnExplosionEventBehaviour::OnExplosion>(this));
}

void OnExplosionEventBehaviour::Dispose(IEntity&) {
    if (_onExplosion) _onExplosion->Unsubscribe(Engine::Action<>::Bind<&OnExplosionEventBehaviour::OnExplosion>(this));
}

// --- things that break

void DebrisExplosion::Register(Engine::TypeBuilder<DebrisExplosion> type) {
    type.Field("explosionForce", &DebrisExplosion::_explosionForce)
        .Field("forcePoint", &DebrisExplosion::_forcePoint)
        .Field("wallPieces", &DebrisExplosion::_wallPieces);
}

// Pushes each surviving piece straight away from the force point. Without that point there is no
// direction, so the whole call is skipped and the pieces stay kinematic.
void DebrisExplosion::Explosion() {
    const auto forcePoint = _forcePoint.lock();
    if (!forcePoint) return;
    const Vector3 point = forcePoint->Position();
    for (const auto& weak : _wallPieces) {
        const auto piece = weak.lock();
        if (!piece) continue;
        // Has to come before the push, because a kinematic body doesn't respond to forces.
        piece->SetIsKinematic(false);
        // With the point at the origin, a piece at (0,3,4) and a force of 5, the direction is
        // (0,0.6,0.8) and the impulse (0,3,4). The push runs along the line from the point to the
        // piece, so PushAt adds practically no turn.
        PushAt(*piece, DirectionFromTo(point, piece->Transform()->Position()) * _explosionForce, point);
    }
}

void DestructibleWallBehaviour::Register(Engine::TypeBuilder<DestructibleWallBehaviour> type) {
    type.Field("entireWall", &DestructibleWallBehaviour::_entireWall)
        .Field("brokenWall", &DestructibleWallBehaviour::_brokenWall)
        .Field("collider", &DestructibleWallBehaviour::_collider)
        .Field("explosionForce", &DestructibleWallBehaviour::_explosionForce)
        .Field("forcePoint", &DestructibleWallBehaviour::_forcePoint)
        .Field("wallPieces", &DestructibleWallBehaviour::_wallPieces);
}

void DestructibleWallBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    // A wall whose entity has no explosion action stays whole.
    if (LifeAPI::TryGetTakeExplosionAction(entity, _takeExplosion))
        _takeExplosion->Subscribe(Engine::Action<ExplosionInfo>::Bind<&DestructibleWallBehaviour::OnExplosionDamage>(this));
}

void DestructibleWallBehaviour::Dispose(IEntity&) {
    if (_takeExplosion) _takeExplosion->Unsubscribe(Engine::Action<ExplosionInfo>::Bind<&DestructibleWallBehaviour::OnExplosionDamage>(this));
    _takeExplosion.reset();
}

// Runs for every blast. The three switches have no further effect after the first time, so later
// blasts just push the pieces again. Unlike DebrisExplosion, this doesn't clear the kinematic
// flag, so the pieces have to be dynamic already.
void DestructibleWallBehaviour::OnExplosionDamage(ExplosionInfo explosion) {
    if (const auto wall = _entireWall.lock()) wall->SetActive(false);
    if (const auto collider = _collider.lock()) collider->SetEnabled(false);
    if (const auto broken = _brokenWall.lock()) broken->SetActive(true);
    const auto forcePoint = _forcePoint.lock();
    const Vector3 point = forcePoint ? forcePoint->Position() : explosion.Position;
    for (const auto& weak : _wallPieces) {
        const auto piece = weak.lock();
        if (!piece) continue;
        // The direction comes from the blast, the arm from the force point. With a blast at the
        // origin, a piece at (2,0,0) and a force of 5, the impulse is (5,0,0); a force point at
        // (0,1,0) adds a torque of (0,0,-5). Without a force point the push lines up with the
        // piece and it doesn't spin.
        PushAt(*piece, DirectionFromTo(explosion.Position, piece->Transform()->Position()) * _explosionForce, point);
    }
}

void DestructibleWindowBehaviour::Register(Engine::TypeBuilder<DestructibleWindowBehaviour> type) {
    type.Field("collider", &DestructibleWindowBehaviour::_collider)
        .Field("glassParticles", &DestructibleWindowBehaviour::_glassParticles)
        .Field("glassParticles_Content", &DestructibleWindowBehaviour::_glassParticles_Content)
        .Field("changeMesh", &DestructibleWindowBehaviour::_changeMesh)
        .Field("meshRenderer", &DestructibleWindowBehaviour::_meshRenderer)
        .Field("brokenGlassMesh", &DestructibleWindowBehaviour::_brokenGlassMesh)
        .Field("brokenGlassObject", &DestructibleWindowBehaviour::_brokenGlassObject);
}

// Subscribes to whichever of the two actions the entity has; a window with neither breaks only
// through a direct call to Break.
void DestructibleWindowBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    if (LifeAPI::TryGetTakeDamageAction(entity, _takeDamage))
        _takeDamage->Subscribe(Engine::Action<DamagePtr>::Bind<&DestructibleWindowBehaviour::OnDamage>(this));
    if (LifeAPI::TryGetTakeExplosionAction(entity, _takeExplosion))
        _takeExplosion->Subscribe(Engine::Action<ExplosionInfo>::Bind<&DestructibleWindowBehaviour::OnExplosion>(this));
}

// Resetting the pointers lets both Break and Dispose call this in any order without unsubscribing
// twice.
void DestructibleWindowBehaviour::StopListening() {
    if (_takeDamage) _takeDamage->Unsubscribe(Engine::Action<DamagePtr>::Bind<&DestructibleWindowBehaviour::OnDamage>(this));
    if (_takeExplosion) _takeExplosion->Unsubscribe(Engine::Action<ExplosionInfo>::Bind<&DestructibleWindowBehaviour::OnExplosion>(this));
    _takeDamage.reset();
    _takeExplosion.reset();
}

void DestructibleWindowBehaviour::Break() {
    // Disabled at once, so the broken pane no longer blocks what passes through.
    if (const auto collider = _collider.lock()) collider->SetEnabled(false);
    // Comes before the particles are created, so another hit can't break the window a second time.
    StopListening();
    if (_glassParticles) _glassParticles->Instantiate(_glassParticles_Content.lock());
    // The two looks exclude each other. In mesh mode the broken-glass object isn't activated even
    // if it is set; in object mode the renderer keeps its mesh, so the intact pane isn't hidden
    // here.
    if (_changeMesh) {
        if (const auto renderer = _meshRenderer.lock()) renderer->SetSharedMesh(_brokenGlassMesh);
    } else if (const auto broken = _brokenGlassObject.lock()) {
        broken->SetActive(true);
    }
}
