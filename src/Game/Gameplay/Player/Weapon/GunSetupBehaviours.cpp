/*
 * Connects weapons, gun details and hero stats, both at initialisation and whenever a set-up
 * action is raised. For a detail, the slot of its type is cleared first, then the detail is added,
 * and its model, name and limb target follow. LimbSolverDetailBehaviour listens to the same detail
 * action, and HeroStatConfigApplier copies a stat config onto the hero's values, timers and aim
 * solvers. ConstructorDebug raises the set-up actions and leaves the work to their subscribers.
 */
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/HeroAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Aim/AimLimbSolverBehaviour.h"
#include "Game/Gameplay/Player/Weapon/GunDetailSetupBehaviour.h"
#include "Game/Gameplay/Player/Weapon/GunSetupBehaviour.h"
#include "Game/Gameplay/Player/Weapon/HeroStatConfigApplier.h"
#include "Game/Gameplay/Player/Weapon/LimbSolverDetailBehaviour.h"
#include "Game/Gameplay/Player/Weapon/SharedEntity.h"
#include "Game/Gameplay/Player/Weapon/WeaponBuilderUseCases.h"
#include "Game/Gameplay/Player/Weapon/WeaponUseCases.h"
#include "Plugins/Corvel/Extensions/Entity/Extensions.h"

namespace Game::Gameplay {

using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::HeroAPI;
using Corvel::Objects::MeleeAPI;
using Corvel::Objects::WeaponAPI;

// A scene entity gives its own shared pointer. For other entities the result comes from
// UnownedEntity, so a caller must not count on it to keep the entity alive.
EntityPtr SharedEntity(IEntity& entity) {
    if (auto scene = Corvel::Entities::SceneEntity::Cast(&entity)) return scene;
    return Corvel::Extensions::UnownedEntity(entity);
}

void GunSetupBehaviour::Init(IEntity& hero) {
    const auto weapon = WeaponAPI::GetWeapon(hero);
    if (weapon && weapon->Value()) WeaponUseCases::SetupGun(hero, weapon->Value());
}

void GunDetailSetupBehaviour::Init(IEntity& weapon) {
    _weapon = &weapon;
    _setupGunDetailAction = WeaponAPI::GetSetupGunDetailAction(weapon);
    // The loop runs over a copy, so a SetDetails or ClearDetails call made during set-up cannot
    // invalidate the iteration. Configured details are set up by direct calls, not by raising the
    // action. Expired references are skipped.
    const DetailList details = _details;
    for (const auto& configured : details)
        if (auto detail = configured.lock()) SetupDetail(detail);
    if (_setupGunDetailAction)
        _setupGunDetailAction->Subscribe(Engine::Action<EntityPtr>::Bind<&GunDetailSetupBehaviour::SetupDetail>(this));
}

void GunDetailSetupBehaviour::Dispose(IEntity&) {
    if (_setupGunDetailAction)
        _setupGunDetailAction->Unsubscribe(Engine::Action<EntityPtr>::Bind<&GunDetailSetupBehaviour::SetupDetail>(this));
}

void GunDetailSetupBehaviour::SetupDetail(EntityPtr detail) {
    if (!detail || !_weapon) return;
    const EntityPtr weapon = SharedEntity(*_weapon);
    // The detail already installed for its type is set up again in place: removing it first
    // would cancel its effects and destroy its own object.
    const auto details = WeaponAPI::GetGunDetails(*weapon);
    const auto type = WeaponAPI::GetGunDetailType(*detail);
    bool installed = false;
    // Both sides go through SharedEntity, so the same entity compares equal whichever pointer was
    // stored. Without a detail map or a type, the detail counts as not installed and the removal
    // branch is taken.
    if (details && type) {
        auto found = details->find(type->Value());
        installed = found != details->end() && found->second &&
                    SharedEntity(*found->second).get() == SharedEntity(*detail).get();
    }
    if (installed) WeaponUseCases::CancelDetailEffects(*weapon, *detail);
    else WeaponUseCases::RemoveDetailOfType(*detail, *weapon);
    WeaponUseCases::AddDetail(detail, weapon);
    WeaponBuilderUseCases::InstallDetailModel(*weapon, *detail);
    // The scene object value is tried only for entities that are not scene entities; a scene
    // entity without a GameObject is left unnamed.
    if (const auto scene = Corvel::Entities::SceneEntity::Cast(detail)) {
        if (auto object = scene->GameObject()) object->SetName(std::string(WeaponUseCases::GetDetailName(*detail)));
    } else if (const auto object = CoreAPI::GetSceneObject(*detail)) {
        object->SetName(std::string(WeaponUseCases::GetDetailName(*detail)));
    }
    WeaponBuilderUseCases::SetupLimbTarget(*weapon, *detail);
}

void LimbSolverDetailBehaviour::Init(IEntity& weapon) {
    _setupDetailAction = WeaponAPI::GetSetupGunDetailAction(weapon);
    if (_setupDetailAction)
        _setupDetailAction->Subscribe(Engine::Action<EntityPtr>::Bind<&LimbSolverDetailBehaviour::OnSetupDetail>(this));
}

void LimbSolverDetailBehaviour::Dispose(IEntity&) {
    if (_setupDetailAction)
        _setupDetailAction->Unsubscribe(Engine::Action<EntityPtr>::Bind<&LimbSolverDetailBehaviour::OnSetupDetail>(this));
}

void HeroStatConfigApplier::Init(IEntity& hero) {
    _entity = &hero;
    _action = HeroAPI::GetApplyHeroStatAction(hero);
    if (_action)
        _action->Subscribe(
            Engine::Action<std::shared_ptr<HeroStatConfig>>::Bind<&HeroStatConfigApplier::ApplyHeroStatConfig>(this));
    // A config already present is applied at once; otherwise the hero keeps its values until the
    // action delivers one.
    if (_heroStatConfig) ApplyHeroStatConfig(_heroStatConfig);
}

void HeroStatConfigApplier::Dispose(IEntity&) {
    if (_action)
        _action->Unsubscribe(
            Engine::Action<std::shared_ptr<HeroStatConfig>>::Bind<&HeroStatConfigApplier::ApplyHeroStatConfig>(this));
}

void HeroStatConfigApplier::ApplyHeroStatConfig(std::shared_ptr<HeroStatConfig> config) {
    if (!config || !_entity) return;
    IEntity& hero = *_entity;
    if (const auto speed = CoreAPI::GetMaxSpeed(hero)) speed->SetValue(config->MaxSpeed);
    // The current and the initial maximum get the same figure, so the two agree after each config.
    if (const auto speed = CoreAPI::GetInitMaxSpeed(hero)) speed->SetValue(config->MaxSpeed);
    if (const auto timer = MeleeAPI::GetMeleeAttackTimer(hero)) timer->SetDuration(config->KickActionTime);
    if (const auto timer = MeleeAPI::GetMeleeAttackReloadTimer(hero)) {
        // The duration goes first, so that the full progress set next refers to the new reload
        // time.
        timer->SetDuration(config->KickReloadTime);
        timer->SetProgress(1.0f); // a kick is possible at once
    }
    if (const auto force = CoreAPI::GetJumpForce(hero)) force->SetValue(config->JumpForce);
    // The aim rate is set on the behaviours rather than in a value of the hero, so its list is
    // searched and every solver found gets the rate.
    for (const auto& behaviour : hero.Behaviours())
        if (const auto limb = std::dynamic_pointer_cast<AimLimbSolverBehaviour>(behaviour)) limb->SetAimRate(config->GunAimRate);
}

static const Engine::TypeRegistration<HeroStatConfig> s_heroStatConfig{"Game::Gameplay::HeroStatConfig"};
static const Engine::TypeRegistration<GunSetupBehaviour> s_gunSetup{"Game::Gameplay::GunSetupBehaviour"};
static const Engine::TypeRegistration<GunDetailSetupBehaviour> s_detailSetup{"Game::Gameplay::GunDetailSetupBehaviour"};
static const Engine::TypeRegistration<LimbSolverDetailBehaviour> s_limbDetail{"Game::Gameplay::LimbSolverDetailBehaviour"};
static const Engine::TypeRegistration<HeroStatConfigApplier> s_applier{"Game::Gameplay::HeroStatConfigApplier"};

} // namespace Game::Gameplay

#include "Game/Gameplay/Player/Weapon/ConstructorDebug.h"

namespace Game::Gameplay {

// The player is held weakly: once it is gone, or when it has no set-up action, the call does
// nothing.
void ConstructorDebug::SetupWeapon(const Corvel::Entities::EntityPtr& weapon) {
    if (const auto player = _player.lock())
        if (const auto action = WeaponAPI::GetSetupGunAction(*player)) action->Invoke(weapon);
}

// Raised on the gun, the action reaches GunDetailSetupBehaviour::SetupDetail and
// LimbSolverDetailBehaviour::OnSetupDetail where these have subscribed.
void ConstructorDebug::SetupDetail(const Corvel::Entities::EntityPtr& detail) {
    if (const auto gun = _gunEntity.lock())
        if (const auto action = WeaponAPI::GetSetupGunDetailAction(*gun)) action->Invoke(detail);
}

static const Engine::TypeRegistration<ConstructorDebug> s_constructorDebug{"Game::Gameplay::ConstructorDebug"};

} // namespace Game::Gameplay
