/*
 * Plays out what follows from shots, animation events and the hero's death: muzzle flash, ejected
 * shells, shot sound and the thrown gun. Each behaviour looks up its events in Init, keeps them,
 * subscribes its handlers where the event exists, and unsubscribes the same handlers in Dispose.
 * The handlers therefore rely on state that Init stored. Most scene objects are held weakly and
 * checked at each use, since they can be destroyed before the entity is.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Weapon/AudioShootBehaviour.h"
#include "Game/Gameplay/Player/Weapon/MuzzleEffectBehaviour.h"
#include "Game/Gameplay/Player/Weapon/PlayerDeathGunBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ShellVFXBehaviour.h"
#include "Game/Gameplay/Player/Weapon/ShootUseCases.h"
#include "Game/Gameplay/Player/Weapon/WeaponUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/Extensions/TweenUseCases.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;
using Engine::Vector3;

namespace {
// Event names as the animator dispatcher reports them; subscribing and unsubscribing must use the
// same text.
constexpr const char* EJECT_SHELL_EVENT = "ejectShell";
constexpr const char* DEATH_THROW_GUN_EVENT = "deathThrowGun";
// The box in the gun's local space: centre 0.1 and size 1 along x reach from -0.4 to 0.6, with
// 0.05 to each side in y and 0.1 in z.
constexpr Vector3 THROWN_GUN_CENTER{0.1f, 0.0f, 0.0f};
constexpr Vector3 THROWN_GUN_SIZE{1.0f, 0.1f, 0.2f};
} // namespace

// --- MuzzleEffectBehaviour

void MuzzleEffectBehaviour::Init(Corvel::Entities::IEntity& weapon) {
    _shootEvent = WeaponAPI::GetShootEvent(weapon);
    _muzzlePoint = WeaponAPI::GetMuzzlePosition(weapon);
    if (_muzzlePoint) _muzzlePoint->Subscribe(Engine::Action<Vector3>::Bind<&MuzzleEffectBehaviour::OnMuzzlePointChanged>(this));
    if (_shootEvent) _shootEvent->Subscribe(Engine::Action<>::Bind<&MuzzleEffectBehaviour::OnShoot>(this));
    // Starts with the flash off, whatever state the scene object was saved in.
    Hide();
}

void MuzzleEffectBehaviour::Dispose(Corvel::Entities::IEntity&) {
    // Binding the same method and object again identifies the subscription made in Init.
    if (_muzzlePoint) _muzzlePoint->Unsubscribe(Engine::Action<Vector3>::Bind<&MuzzleEffectBehaviour::OnMuzzlePointChanged>(this));
    if (_shootEvent) _shootEvent->Unsubscribe(Engine::Action<>::Bind<&MuzzleEffectBehaviour::OnShoot>(this));
}

void MuzzleEffectBehaviour::OnMuzzlePointChanged(Vector3 point) {
    const auto muzzle = _muzzleTransform.lock();
    if (!Engine::IsAlive(muzzle)) {
        P::LogError("Muzzle transform is null");
        return;
    }
    // The point is local to the muzzle's parent, so the flash keeps following the gun as it moves.
    muzzle->SetLocalPosition(point);
}

void MuzzleEffectBehaviour::OnShoot() {
    // The running flash ends (and hides) before the new one starts.
    if (_tween.IsActive()) _tween.Kill(true);
    const auto effect = _muzzleEffect.lock();
    if (effect) effect->SetActive(true);
    // The empty check keeps an index from being drawn out of no sprites; the flash then shows with
    // the sprite it already has.
    if (const auto sprite = _muzzleSprite.lock(); sprite && !_muzzleSprites.empty())
        sprite->SetSprite(_muzzleSprites[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_muzzleSprites.size())))]);
    // Hide runs when the timer ends or when the next shot completes it early. With a duration of
    // 0.1 and shots at 0 and 0.06, the first timer is cut at 0.06 and the second hides the flash
    // at 0.16.
    _tween = Modules::Extensions::TweenUseCases::Timer(_duration)
                 .SetLink(effect)
                 .OnComplete(Engine::Action<>::Bind<&MuzzleEffectBehaviour::Hide>(this));
}

void MuzzleEffectBehaviour::Hide() {
    if (const auto effect = _muzzleEffect.lock()) effect->SetActive(false);
}

void MuzzleEffectBehaviour::Register(Engine::TypeBuilder<MuzzleEffectBehaviour> type) {
    type.Field("muzzleEffect", &MuzzleEffectBehaviour::_muzzleEffect)
        .Field("muzzleTransform", &MuzzleEffectBehaviour::_muzzleTransform)
        .Field("muzzleSprite", &MuzzleEffectBehaviour::_muzzleSprite)
        .Field("muzzleSprites", &MuzzleEffectBehaviour::_muzzleSprites)
        .Field("duration", &MuzzleEffectBehaviour::_duration);
}

// --- ShellVFXBehaviour

void ShellVFXBehaviour::Init(Corvel::Entities::IEntity& weapon) {
    // Shells follow the animation's event rather than the shoot event, so they appear when the
    // clip ejects them.
    _animatorDispatcher = VisualAPI::GetAnimatorDispatcher(weapon);
    if (_animatorDispatcher)
        _animatorDispatcher->SubscribeOnEvent(EJECT_SHELL_EVENT, Engine::Action<>::Bind<&ShellVFXBehaviour::OnEjectShell>(this));
}

void ShellVFXBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_animatorDispatcher)
        _animatorDispatcher->UnsubscribeOnEvent(EJECT_SHELL_EVENT, Engine::Action<>::Bind<&ShellVFXBehaviour::OnEjectShell>(this));
}

void ShellVFXBehaviour::OnEjectShell() {
    // One shell per event; a particle system already destroyed is ignored.
    if (const auto shells = _shell_ParticleSystem.lock()) shells->Emit(1);
}

void ShellVFXBehaviour::Register(Engine::TypeBuilder<ShellVFXBehaviour> type) {
    type.Field("shell_ParticleSystem", &ShellVFXBehaviour::_shell_ParticleSystem);
}

// --- AudioShootBehaviour

void AudioShootBehaviour::Init(Corvel::Entities::IEntity& weapon) {
    // Set before subscribing, because OnShoot dereferences it without a check.
    _gunEntity = &weapon;
    _shootEvent = WeaponAPI::GetShootEvent(weapon);
    if (_shootEvent) _shootEvent->Subscribe(Engine::Action<>::Bind<&AudioShootBehaviour::OnShoot>(this));
}

void AudioShootBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_shootEvent) _shootEvent->Unsubscribe(Engine::Action<>::Bind<&AudioShootBehaviour::OnShoot>(this));
}

void AudioShootBehaviour::OnShoot() {
    const auto audio = Core::AudioManager::Instance();
    // Without an audio manager or a config the shot makes no sound and no notification goes out
    // from here.
    if (!audio || !_config) return;
    // The position is read at the shot itself, so the sound comes from where the muzzle is then.
    audio->PlaySound(Core::AudioData(_config->GetRandom(), 1.0f, ShootUseCases::GetShootPosition(*_gunEntity), _notifyRadius,
                                     DamageSource::Player),
                     true, nullptr);
}

void AudioShootBehaviour::Register(Engine::TypeBuilder<AudioShootBehaviour> type) {
    type.Field("notifyRadius", &AudioShootBehaviour::_notifyRadius).Field("config", &AudioShootBehaviour::_config);
}

// --- PlayerDeathGunBehaviour

void PlayerDeathGunBehaviour::Init(Corvel::Entities::IEntity& hero) {
    // Both handlers dereference this pointer, so the hero must live until Dispose has unsubscribed
    // them.
    _entity = &hero;
    _animatorDispatcher = VisualAPI::GetAnimatorDispatcher(hero);
    _reviveAction = LifeAPI::GetReviveAction(hero);
    if (_animatorDispatcher)
        _animatorDispatcher->SubscribeOnEvent(DEATH_THROW_GUN_EVENT, Engine::Action<>::Bind<&PlayerDeathGunBehaviour::OnThrowGun>(this));
    if (_reviveAction) _reviveAction->Subscribe(Engine::Action<>::Bind<&PlayerDeathGunBehaviour::OnRevive>(this));
}

void PlayerDeathGunBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_animatorDispatcher)
        _animatorDispatcher->UnsubscribeOnEvent(DEATH_THROW_GUN_EVENT, Engine::Action<>::Bind<&PlayerDeathGunBehaviour::OnThrowGun>(this));
    if (_reviveAction) _reviveAction->Unsubscribe(Engine::Action<>::Bind<&PlayerDeathGunBehaviour::OnRevive>(this));
}

// Detaches the gun from the hero, gives it a collider and a body, pushes it up and forward, and
// disables the weapon. If any link from weapon to game object is missing, nothing changes and the
// weapon stays enabled.
void PlayerDeathGunBehaviour::OnThrowGun() {
    const auto weapon = WeaponAPI::GetWeapon(*_entity);
    const auto gun = weapon ? weapon->Value() : nullptr;
    const auto root = gun ? CoreAPI::GetTransform(*gun) : nullptr;
    const auto object = root ? root->GameObject() : nullptr;
    if (!object) return;
    // The second argument keeps the world pose, so the gun leaves from the hand instead of
    // jumping.
    root->SetParent(nullptr, true);
    auto collider = object->GetComponent<Engine::Physics::BoxCollider>();
    if (!collider) collider = object->AddComponent<Engine::Physics::BoxCollider>();
    collider->SetCenter(THROWN_GUN_CENTER);
    collider->SetSize(THROWN_GUN_SIZE);
    auto body = object->GetComponent<Engine::Physics::Rigidbody>();
    if (!body) body = object->AddComponent<Engine::Physics::Rigidbody>();
    const auto visual = CoreAPI::GetVisualTransform(*_entity);
    // The sign of the visual's world x scale tells which way the hero faces: above 0 is right,
    // while 0, a negative scale or no visual gives left.
    const Vector3 facing = visual && visual->LossyScale().x > 0.0f ? Vector3::Right() : Vector3::Left();
    // Normalizing the diagonal keeps the total at _force: facing right with a force of 100 gives
    // about (70.7, 70.7, 0).
    body->AddForce((facing + Vector3::Up()).Normalized() * _force);
    if (const auto enabled = WeaponAPI::GetIsEnableWeapon(*_entity)) enabled->SetValue(false);
}

void PlayerDeathGunBehaviour::OnRevive() {
    const auto weapon = WeaponAPI::GetWeapon(*_entity);
    const auto gun = weapon ? weapon->Value() : nullptr;
    if (!gun) return;
    // The weapon variable still holds the thrown gun, so that same gun is set up on the hero
    // again.
    WeaponUseCases::SetupGun(*_entity, gun);
    const auto root = CoreAPI::GetTransform(*gun);
    if (const auto object = root ? root->GameObject() : nullptr) {
        // The carried gun must not collide or be moved by physics. Its velocity is cleared before
        // the body turns kinematic, so no speed from the throw remains.
        if (const auto collider = object->GetComponent<Engine::Physics::BoxCollider>()) collider->SetEnabled(false);
        if (const auto body = object->GetComponent<Engine::Physics::Rigidbody>()) {
            body->SetVelocity(Vector3::Zero());
            body->SetIsKinematic(true);
        }
    }
    // Undoes the disabling done by OnThrowGun; not reached when the hero has no gun.
    if (const auto enabled = WeaponAPI::GetIsEnableWeapon(*_entity)) enabled->SetValue(true);
}

void PlayerDeathGunBehaviour::Register(Engine::TypeBuilder<PlayerDeathGunBehaviour> type) {
    type.Field("force", &PlayerDeathGunBehaviour::_force);
}

namespace {
// These static objects register the four behaviours by name during static initialization.
const Engine::TypeRegistration<MuzzleEffectBehaviour> s_muzzle{"Game::Gameplay::MuzzleEffectBehaviour"};
const Engine::TypeRegistration<ShellVFXBehaviour> s_shell{"Game::Gameplay::ShellVFXBehaviour"};
const Engine::TypeRegistration<AudioShootBehaviour> s_audioShoot{"Game::Gameplay::AudioShootBehaviour"};
const Engine::TypeRegistration<PlayerDeathGunBehaviour> s_deathGun{"Game::Gameplay::PlayerDeathGunBehaviour"};
} // namespace

} // namespace Game::Gameplay
