/*
 * Runs an area stun: a reaction to the ability event finds the enemies around the hero and gives
 * each a timed effect that deals damage while it lasts. OnAbility does the search and hands each
 * enemy to Stun, which either renews a running effect or adds and constructs a new one. The effect
 * switches the enemy's IsStunning value on in Init and off in Delete. The damage travels as the
 * hero's own variable, so a later change of its value also counts for stuns already running.
 */
#include <array>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Pool/Pool.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Abilities/ElectricFieldAbilityBehaviour.h"
#include "Game/Gameplay/Player/Abilities/StunEffectBehaviour.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Plugins/Corvel/Entities/Entity/EntityExtensions.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using FloatVariable = Corvel::Elements::IReactiveVariable<float>;

// --- the stun

void StunEffectBehaviour::Init(IEntity& entity) {
    PeriodEffectBehaviour::Init(entity);
    RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(entity, CoreAPI::IsStunning)->SetValue(true);
}

// The first damage is dealt here, before the timer is set up, so a stun hurts at once and not only
// after its first second. The variable has to be stored before that call, because OnSecondPassed
// does nothing while it is null.
void StunEffectBehaviour::Construct(std::shared_ptr<FloatVariable> damagePerSecond, float duration) {
    _damagePerSecond = std::move(damagePerSecond);
    OnSecondPassed();
    ConstructTimer(duration);
}

void StunEffectBehaviour::OnSecondPassed() {
    if (_damagePerSecond) TakeDamage(_damagePerSecond->Value(), DamageSource::None, DamageType::Default);
}

void StunEffectBehaviour::Delete() {
    // Unlike Init, this does not require the flag: an entity without it is passed over and the
    // base deletion still runs.
    if (Entity)
        if (const auto isStunning = CoreAPI::GetIsStunning(*Entity)) isStunning->SetValue(false);
    PeriodEffectBehaviour::Delete();
}

// --- the field

void ElectricFieldAbilityBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _damagePerSecond = RequiredValue<FloatVariable>(entity, AbilitiyAPI::ElectricDamage);
    _radius = RequiredValue<FloatVariable>(entity, AbilitiyAPI::AbilityRadius);
    _duration = RequiredValue<FloatVariable>(entity, AbilitiyAPI::AbilityDuration);
    _root = RequiredValue<Engine::Transform>(entity, CoreAPI::Transform);
    _layerMask = RequiredValue<Corvel::Elements::IReactiveVariable<Engine::LayerMask>>(entity, AbilitiyAPI::ExplosionMask);
    _abilityReloadTimer = RequiredValue<Corvel::Elements::Timer>(entity, AbilitiyAPI::AbilityReloadTimer);
    _abilityAction = RequiredValue<Corvel::Elements::IEvent<>>(entity, AbilitiyAPI::AbilityAction);
    _abilityAction->Subscribe(Engine::Action<>::Bind<&ElectricFieldAbilityBehaviour::OnAbility>(this));
}

void ElectricFieldAbilityBehaviour::Dispose(IEntity&) {
    // Binds the same method and object as Init did, which is what identifies the handler to
    // remove. The check covers a Dispose without an earlier Init.
    if (_abilityAction) _abilityAction->Unsubscribe(Engine::Action<>::Bind<&ElectricFieldAbilityBehaviour::OnAbility>(this));
}

void ElectricFieldAbilityBehaviour::OnAbility() {
    // This ability reads its cooldown itself, not CanUseAbility.
    if (!_abilityReloadTimer->IsCompleted()) return;
    // Restarted before the search, so the cooldown is spent even when no enemy is in reach.
    _abilityReloadTimer->ResetAndStart();

    // Read once per use, so the field visual and the stuns of this use share one duration.
    const float duration = _duration->Value();
    const Engine::Vector3 centre = _root->Position();
    if (_electricExplosion)
        if (const auto field = Engine::Pool::Spawn(_electricExplosion, centre, Engine::Quaternion::Identity()))
            Engine::Pool::Despawn(field, duration);

    std::array<std::shared_ptr<Engine::Physics::Collider>, FIELD_COLLIDERS_COUNT> colliders;
    const int count = Engine::Physics::OverlapSphere(centre, _radius->Value(), colliders, _layerMask->Value());
    for (int i = 0; i < count; ++i) {
        const auto object = colliders[static_cast<std::size_t>(i)]->GameObject();
        const auto scene = object ? object->GetComponent<Corvel::Entities::SceneEntity>() : nullptr;
        const auto enemy = scene ? scene->Source() : nullptr;
        // Colliders with no scene entity behind them end here too, with a null enemy.
        if (!enemy || !Corvel::Objects::TagAPI::HasEnemyTag(*enemy)) continue;
        Stun(*enemy, duration);
    }
}

void ElectricFieldAbilityBehaviour::Stun(IEntity& enemy, float duration) {
    // An enemy with three colliders in the radius gets here three times: the first call adds the
    // stun, the next two find it and only update its time, so neither the opening damage nor the
    // sparks are repeated.
    if (const auto running = Corvel::Entities::EntityExtensions::GetBehaviour<StunEffectBehaviour>(enemy)) {
        running->UpdateTime(duration);
        return;
    }
    auto stun = std::make_shared<StunEffectBehaviour>();
    enemy.AddBehaviour(stun);
    stun->Construct(_damagePerSecond, duration);

    const auto anchors = Corvel::Objects::VisualAPI::GetVFXTransforms(enemy);
    // The stun is already running at this point; an enemy without anchors merely goes without
    // sparks.
    if (!anchors || anchors->empty() || !_electricAreaToEnemy) return;
    std::vector<std::weak_ptr<Engine::GameObject>> sparks;
    for (const auto& anchor : *anchors) {
        if (!anchor) continue;
        if (auto spark = Engine::Pool::Spawn(_electricAreaToEnemy, anchor->Position(), anchor->Rotation(), anchor)) sparks.push_back(spark);
    }
    // Has to follow Construct, which sets the timer up. The handler holds weak pointers, so it
    // keeps no spark alive while it waits and skips those already gone.
    stun->GetTimer()->OnCompleted.Subscribe([sparks = std::move(sparks)] {
        for (const auto& spark : sparks)
            if (const auto held = spark.lock()) Engine::Pool::Despawn(held);
    });
}

namespace {
const Engine::TypeRegistration<ElectricFieldAbilityBehaviour> s_field{"Game::Gameplay::ElectricFieldAbilityBehaviour"};
const Engine::TypeRegistration<StunEffectBehaviour> s_stun{"Game::Gameplay::StunEffectBehaviour"};
} // namespace

} // namespace Game::Gameplay
