/*
 * Links body parts, shots and death on an entity. BodyTypeInstaller adds the shared values and two
 * behaviours: one prepares the parts and the collider-to-part index, the other forwards each
 * part's destroy event to a single event on the entity. Separately, ShootBodyActionBehaviour
 * records a shot and passes it on as damage, and DeathBodyAnimationBehaviour reads that record
 * when the dead flag changes, to choose the death animation. They share state only through values
 * on the entity, so those must exist before the Init that asks for them.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Life/BodyPartInitBehaviour.h"
#include "Game/Gameplay/Player/Life/BodyTypeDeathBehaviour.h"
#include "Game/Gameplay/Player/Life/BodyTypeInstaller.h"
#include "Game/Gameplay/Player/Life/DeathBodyAnimationBehaviour.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Life/RevertedBodyParts.h"
#include "Game/Gameplay/Player/Life/ShootBodyActionBehaviour.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

using Corvel::Objects::BodyAPI;
using Corvel::Objects::LifeAPI;

void BodyTypeInstaller::Install(Corvel::Entities::IEntity& entity) {
    BodyAPI::AddBodyTypeDestroyAction(entity, _bodyTypeDestroyAction);
    BodyAPI::AddBodyParts(entity, _bodyParts);
    BodyAPI::AddRevertedBodyParts(entity, std::make_shared<RevertedBodyParts>());
    // Added after the values above, which both behaviours request in Init. The hit points that
    // BodyPartInitBehaviour also needs are not added here and must come from elsewhere.
    entity.AddBehaviour(std::make_shared<BodyTypeDeathBehaviour>());
    entity.AddBehaviour(std::make_shared<BodyPartInitBehaviour>());
}

void BodyTypeInstaller::Register(Engine::TypeBuilder<BodyTypeInstaller> type) {
    type.Field("bodyTypeDestroyAction", &BodyTypeInstaller::_bodyTypeDestroyAction).Field("bodyParts", &BodyTypeInstaller::_bodyParts);
}

void BodyPartInitBehaviour::Init(Corvel::Entities::IEntity& entity) {
    const auto bodyParts = RequiredValue<BodyParts>(entity, BodyAPI::BodyParts);
    // Read once: each part is constructed with the entity's hit points as they stand now, not with
    // a share of them, and later changes are not passed on from here.
    const float hitPoints = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(entity, LifeAPI::HitPoints)->Value();
    for (const auto& [type, part] : *bodyParts)
        if (part) part->Construct(hitPoints, type);

    const auto reverted = RequiredValue<RevertedBodyParts>(entity, BodyAPI::RevertedBodyParts);
    for (const auto& [type, part] : *bodyParts) {
        if (!part) continue;
        for (const auto& collider : part->Colliders) {
            if (!collider) continue;
            // emplace leaves an existing entry alone, so the first part visited wins: a collider
            // listed under Body and LeftHip stays with Body if Body comes first.
            if (!reverted->emplace(collider.get(), type).second) {
                const auto object = collider->GameObject();
                P::LogWarning("Collider " + (object ? object->Name() : std::string()) + " is listed in more than one body part of " +
                              entity.Name() + "; its first part is kept");
            }
        }
    }
}

void BodyTypeDeathBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // Fetched before the parts are subscribed to, because the handler uses it without a null
    // check.
    _bodyTypeDestroy = RequiredValue<Corvel::Elements::IEvent<BodyType>>(entity, BodyAPI::BodyTypeDestroyAction);
    _bodyParts = RequiredValue<BodyParts>(entity, BodyAPI::BodyParts);
    for (const auto& [type, part] : *_bodyParts)
        if (part) part->OnBodyTypeDestroy.Subscribe(Engine::Action<BodyType>::Bind<&BodyTypeDeathBehaviour::OnBodyTypeDestroy>(this));
}

void BodyTypeDeathBehaviour::Dispose(Corvel::Entities::IEntity&) {
    // Null when Init did not get as far as fetching the parts; there is nothing to unsubscribe
    // then.
    if (!_bodyParts) return;
    // Unsubscribing binds the same method and object as Init did, which is what identifies the
    // handler. The parts hold a raw pointer to this behaviour, so skipping this would leave them
    // calling a destroyed object.
    for (const auto& [type, part] : *_bodyParts)
        if (part) part->OnBodyTypeDestroy.Unsubscribe(Engine::Action<BodyType>::Bind<&BodyTypeDeathBehaviour::OnBodyTypeDestroy>(this));
}

void BodyTypeDeathBehaviour::OnBodyTypeDestroy(BodyType type) { _bodyTypeDestroy->Invoke(type); }

void ShootBodyActionBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _lastShoot = RequiredValue<Corvel::Elements::IReactiveVariable<std::shared_ptr<ShootInfo>>>(entity, BodyAPI::LastShootInfo);
    _shootBodyAction = RequiredValue<Corvel::Elements::IEvent<std::shared_ptr<ShootInfo>>>(entity, BodyAPI::ShootBodyAction);
    _shootBodyAction->Subscribe(Engine::Action<std::shared_ptr<ShootInfo>>::Bind<&ShootBodyActionBehaviour::OnShoot>(this));
}

void ShootBodyActionBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_shootBodyAction)
        _shootBodyAction->Unsubscribe(Engine::Action<std::shared_ptr<ShootInfo>>::Bind<&ShootBodyActionBehaviour::OnShoot>(this));
}

void ShootBodyActionBehaviour::OnShoot(std::shared_ptr<ShootInfo> shootInfo) {
    // Stored before the damage is dealt: if this shot kills, the death animation looks up the last
    // shot, and with the order reversed it would pick by the previous one.
    _lastShoot->SetValue(shootInfo);
    TakeDamageUseCases::TryTakeBodyDamage(shootInfo);
}

namespace {
using Engine::Animation::Animator;
// Hashed at compile time from the names, which must match the animator's bool parameters exactly.
constexpr int DEATH_CHEST = Animator::StringToHash("Death_Chest");
constexpr int DEATH_LEGS = Animator::StringToHash("Death_Legs");
constexpr int DEATH_COMMON = Animator::StringToHash("Death_Common");
constexpr int DEATH_RUN = Animator::StringToHash("Death_Run");

int DeathBoolOf(BodyType type) {
    switch (type) {
    case BodyType::Body:
        return DEATH_CHEST;
    case BodyType::LeftHip:
    case BodyType::LeftLeg:
    case BodyType::RightHip:
    case BodyType::RightLeg:
        return DEATH_LEGS;
    // Body parts not named above share the common animation, so a newly added type lands here
    // until it gets a case.
    default:
        return DEATH_COMMON;
    }
}
} // namespace

void DeathBodyAnimationBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _isDead = RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(entity, LifeAPI::IsDead);
    _isDead->Subscribe(Engine::Action<bool>::Bind<&DeathBodyAnimationBehaviour::OnIsDeadChanged>(this));
}

void DeathBodyAnimationBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_isDead) _isDead->Unsubscribe(Engine::Action<bool>::Bind<&DeathBodyAnimationBehaviour::OnIsDeadChanged>(this));
}

void DeathBodyAnimationBehaviour::OnIsDeadChanged(bool isDead) {
    // Looked up on every change and not kept from Init, so the animator has to be on the entity
    // only by the time the flag first changes.
    const auto animator = RequiredValue<Animator>(*_entity, Corvel::Objects::VisualAPI::Animator);
    if (!isDead) {
        // Which bool was set at death is not remembered, so revival clears all of them. DEATH_RUN
        // is never chosen below, yet it is reset too.
        for (int parameter : {DEATH_CHEST, DEATH_LEGS, DEATH_COMMON, DEATH_RUN}) animator->SetBool(parameter, false);
        return;
    }

    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<ShootInfo>>> lastShoot;
    // An entity without the last-shot value gets no animation bool at all. That differs from a
    // value holding a null shot, which goes on to the common animation.
    if (!BodyAPI::TryGetLastShootInfo(*_entity, lastShoot) || !lastShoot) return;

    int deathBool = DEATH_COMMON;
    // Just a starting value; it is used only after TryGetBodyType has succeeded.
    BodyType type = BodyType::Body;
    const std::shared_ptr<ShootInfo> shot = lastShoot->Value();
    if (shot && TakeDamageUseCases::TryGetBodyType(*shot, type)) {
        std::shared_ptr<BodyParts> bodyParts;
        if (BodyAPI::TryGetBodyParts(*_entity, bodyParts) && bodyParts) {
            // find, unlike indexing, does not insert an empty entry for a type the entity lacks.
            const auto part = bodyParts->find(type);
            // The part takes its own hit points as damage, so the part that received the last shot
            // is used up along with the entity.
            if (part != bodyParts->end() && part->second) part->second->TakeDamage(part->second->HitPoint());
        }
        // Set even if the entity has no such part: a last shot on LeftLeg gives DEATH_LEGS either
        // way.
        deathBool = DeathBoolOf(type);
    }
    animator->SetBool(deathBool, true);
}

namespace {
// Static objects, so the types are registered by name during program start-up. BodyParts is the
// one entry here that also declares its base, the serialized dictionary that holds its data.
const Engine::TypeRegistration<BodyParts> s_bodyParts{"Game::Gameplay::BodyParts", [](auto type) {
                                                          type.template Base<Game::Utils::SerializedDictionary<BodyType, std::shared_ptr<BodyPartInfo>>>();
                                                      }};
const Engine::TypeRegistration<Corvel::Elements::Event<BodyType>> s_bodyTypeEvent{"Corvel::Elements::Event<Game::Gameplay::BodyType>"};
const Engine::TypeRegistration<BodyTypeInstaller> s_bodyTypeInstaller{"Game::Gameplay::BodyTypeInstaller"};
const Engine::TypeRegistration<BodyPartInitBehaviour> s_bodyPartInit{"Game::Gameplay::BodyPartInitBehaviour"};
const Engine::TypeRegistration<BodyTypeDeathBehaviour> s_bodyTypeDeath{"Game::Gameplay::BodyTypeDeathBehaviour"};
const Engine::TypeRegistration<ShootBodyActionBehaviour> s_shootBodyAction{"Game::Gameplay::ShootBodyActionBehaviour"};
const Engine::TypeRegistration<DeathBodyAnimationBehaviour> s_deathBodyAnimation{"Game::Gameplay::DeathBodyAnimationBehaviour"};
} // namespace

} // namespace Game::Gameplay
