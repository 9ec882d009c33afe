/*
 * Fills an enemy's detection timer while it sees someone and turns the entity seen into its
 * target. The installer puts the timer, the tuning values and an empty detected entity on the
 * enemy, and DetectEntityBehaviour::Init reads them back, so Install has to run first; the target,
 * the death flag and the transform must come from elsewhere. Each update searches for an entity,
 * then ticks the timer forward or back, and its completion copies the detected entity into the
 * target, which halts the updates. A hit skips the timer by writing the same target variable.
 */
#include <cmath>
#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectDamageBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Detect/DetectEntityInstaller.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Enemy {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;

namespace {

// Null when there is no context, no player variable or no current hero; OnTakeDamage then leaves
// the target empty.
std::shared_ptr<IEntity> ActivePlayer() {
    auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    auto player = Corvel::Contexts::GameContextAPI::GetPlayer(*context);
    return player ? player->Value() : nullptr;
}

} // namespace

// --- DetectEntityInstaller

void DetectEntityInstaller::Install(IEntity& entity) {
    // The timer is not tied to the entity's update here: DetectEntityBehaviour ticks it itself,
    // because its steps are scaled by distance.
    _detectTimer->Start();
    AIAPI::AddDetectTimer(entity, _detectTimer);
    AIAPI::AddDetectTime(entity, _detectTime);
    AIAPI::AddDetectRadius(entity, _detectRadius);
    AIAPI::AddDetectBackRadius(entity, _detectBackRadius);
    AIAPI::AddDetectTargetEntity(entity, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>>>());
    entity.AddBehaviour(_detectEntityBehaviour);
    entity.AddBehaviour(std::make_shared<DetectDamageBehaviour>());
}

// --- DetectEntityBehaviour

void DetectEntityBehaviour::Init(IEntity& entity) {
    using Game::Gameplay::Require;
    // Starts the sight state empty, so nothing from an earlier Init reaches TryFindNearTarget.
    _sight = {};
    _detectEntity = Require(AIAPI::GetDetectTargetEntity(entity), "DetectTargetEntity");
    _isDead = Require(LifeAPI::GetIsDead(entity), "IsDead");
    _detectTimer = Require(AIAPI::GetDetectTimer(entity), "DetectTimer");
    _detectTime = Require(AIAPI::GetDetectTime(entity), "DetectTime");
    _rootTransform = Require(CoreAPI::GetTransform(entity), "Transform");
    _detectRadius = Require(AIAPI::GetDetectRadius(entity), "DetectRadius");
    _targetEntity = Require(AIAPI::GetTargetEntity(entity), "TargetEntity");

    _targetEntity->Subscribe(Engine::Action<EntityPtr>::Bind<&DetectEntityBehaviour::OnTargetEntityChanged>(this));
    _targetSubscribed = true;
    _hadTarget = false;
    // Takes the present detect time by hand; the subscription below carries later changes to the
    // timer.
    _detectTimer->SetDuration(_detectTime->Value());
    _detectTime->Subscribe(Engine::Action<float>::Bind<&DetectEntityBehaviour::OnDetectTimeChanged>(this));
    _detectTimer->OnCompleted.Subscribe(Engine::Action<>::Bind<&DetectEntityBehaviour::DetectTimerOnOnCompleted>(this));
    _isDead->Subscribe(Engine::Action<bool>::Bind<&DetectEntityBehaviour::OnIsDeadChanged>(this));
}

void DetectEntityBehaviour::Dispose(IEntity&) {
    // The pointers are checked because Dispose may meet fields that Init never filled.
    if (_targetEntity && _targetSubscribed)
        _targetEntity->Unsubscribe(Engine::Action<EntityPtr>::Bind<&DetectEntityBehaviour::OnTargetEntityChanged>(this));
    _targetSubscribed = false;
    if (_detectTime) _detectTime->Unsubscribe(Engine::Action<float>::Bind<&DetectEntityBehaviour::OnDetectTimeChanged>(this));
    if (_detectTimer)
        _detectTimer->OnCompleted.Unsubscribe(
            Engine::Action<>::Bind<&DetectEntityBehaviour::DetectTimerOnOnCompleted>(this));
    if (_isDead) _isDead->Unsubscribe(Engine::Action<bool>::Bind<&DetectEntityBehaviour::OnIsDeadChanged>(this));
}

void DetectEntityBehaviour::OnUpdate(IEntity& entity, float deltaTime) {
    // An enemy with a target or a dead one neither searches nor ticks; if the target is cleared,
    // detection resumes.
    if (_targetEntity->Value() || _isDead->Value()) return;

    EntityPtr found;
    if (Game::Gameplay::EnemyUseCases::TryFindNearTarget(entity, _sight, found) && found) {
        // Only a change of entity restarts the timer, so progress is not handed from one to
        // another. Losing sight stores null, so seeing the same entity again also counts as a
        // change.
        if (found != _detectEntity->Value()) {
            _detectEntity->SetValue(found);
            _detectTimer->ResetAndStart();
        }
    } else {
        _detectEntity->SetValue(nullptr);
    }

    const EntityPtr detected = _detectEntity->Value();
    if (!detected) {
        IncreaseDetectTime(deltaTime);
        return;
    }

    auto detectedTransform = CoreAPI::GetTransform(*detected);
    if (!detectedTransform) return;
    const float distance = (detectedTransform->Position() - _rootTransform->Position()).Magnitude();
    const float radius = _detectRadius->Value();
    // A zero radius would be the divisor in GetDetectMultiplier.
    if (radius == 0.0f) return;

    const float multiplier = GetDetectMultiplier(distance, radius);
    // Leaving here also keeps the zero out of the division below.
    if (multiplier == 0.0f) {
        // Too close for any band: full at once.
        _detectTimer->SetProgress(1.0f);
        _detectTimer->Tick(deltaTime);
        return;
    }
    // A smaller multiplier gives a longer step: with radius 4 and the default bands, distance 2 is
    // 50 percent, multiplier 0.7, so 0.07 s ticks as 0.1 s. At distance 6 the multiplier is 1 and
    // the step runs the timer back.
    const float step = deltaTime / multiplier;
    if (distance > radius) IncreaseDetectTime(step);
    else _detectTimer->Tick(step);
}

float DetectEntityBehaviour::GetDetectMultiplier(float distance, float maxDistance) const {
    const float percent = distance / maxDistance * 100.0f;
    // Halves go to the even neighbour (the default rounding mode).
    const int rounded = static_cast<int>(std::nearbyint(percent));
    // The first match wins, so borders must be listed from high to low; with 10 first, 75 percent
    // would get 0.3 instead of 1.
    for (const DetectLevelConfig& band : _detectLevelConfigs)
        if (band.PercentsBorder <= rounded) return band.DetectMultiplier;
    return 0.0f;
}

void DetectEntityBehaviour::IncreaseDetectTime(float deltaTime) {
    // A backward tick may pass zero; the next call puts the time back to exactly 0 and stops
    // there.
    if (_detectTimer->GetTime() <= 0.0f) {
        _detectTimer->SetTime(0.0f);
        return;
    }
    // With the default 2, one second out of sight takes back half a second of filling.
    _detectTimer->Tick(-deltaTime / _restoreDetectTimeMultiplier);
}

void DetectEntityBehaviour::OnIsDeadChanged(bool isDead) {
    // OnUpdate returns early for the dead, so the progress is not filled again afterwards.
    if (isDead) _detectTimer->SetProgress(0.0f);
}

// OnTargetEntityChanged listens to this variable, so the first target written here also empties
// the progress.
void DetectEntityBehaviour::DetectTimerOnOnCompleted() { _targetEntity->SetValue(_detectEntity->Value()); }

void DetectEntityBehaviour::OnDetectTimeChanged(float detectTime) { _detectTimer->SetDuration(detectTime); }

void DetectEntityBehaviour::OnTargetEntityChanged(EntityPtr target) {
    if (!target || _hadTarget) return;
    // Only the first target of this behaviour's life hides the bar.
    _hadTarget = true;
    _detectTimer->SetProgress(0.0f);
}

// --- DetectDamageBehaviour

void DetectDamageBehaviour::Init(IEntity& entity) {
    // Not required, unlike in DetectEntityBehaviour: without a target variable OnTakeDamage does
    // nothing.
    _targetEntity = AIAPI::GetTargetEntity(entity);
    if (auto damage = LifeAPI::GetTakeDamageEvent(entity))
        damage->Subscribe(Engine::Action<DamagePtr>::Bind<&DetectDamageBehaviour::OnTakeDamage>(this));
}

void DetectDamageBehaviour::Dispose(IEntity& entity) {
    if (auto damage = LifeAPI::GetTakeDamageEvent(entity))
        damage->Unsubscribe(Engine::Action<DamagePtr>::Bind<&DetectDamageBehaviour::OnTakeDamage>(this));
}

void DetectDamageBehaviour::OnTakeDamage(DamagePtr damage) {
    // An enemy that already has a target keeps it, whoever hits it.
    if (!damage || !_targetEntity || _targetEntity->Value()) return;
    if (damage->Source != Game::Gameplay::DamageSource::Player && damage->Source != Game::Gameplay::DamageSource::Effect)
        return;
    _targetEntity->SetValue(ActivePlayer());
}

static const Engine::TypeRegistration<DetectLevelConfig> s_level{"Game::Enemy::DetectLevelConfig"};
static const Engine::TypeRegistration<DetectEntityBehaviour> s_behaviour{"Game::Enemy::DetectEntityBehaviour"};
static const Engine::TypeRegistration<DetectEntityInstaller> s_installer{"Game::Enemy::DetectEntityInstaller"};

} // namespace Game::Enemy
