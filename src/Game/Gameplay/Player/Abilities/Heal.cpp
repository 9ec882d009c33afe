/*
 * Turns an ability request into healing for the whole squad. The installer stores the percentage
 * on the entity and adds the behaviour, which listens to the entity's ability event from Init to
 * Dispose. On each request it checks the entity's use condition, walks the squad found through the
 * game context, and hands each hero his share through that hero's own add-hit-points action.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Abilities/HealAbilityBehaviour.h"
#include "Game/Gameplay/Player/Abilities/HealAbilityInstaller.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::LifeAPI;

void HealAbilityInstaller::Install(IEntity& entity) {
    // Stored as a reactive value and not passed to the behaviour, so a later change to it counts
    // from the next heal on.
    LifeAPI::AddHealPercent(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(_healPercent));
    entity.AddBehaviour(std::make_shared<HealAbilityBehaviour>());
}

void HealAbilityBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _abilityAction = RequiredValue<Corvel::Elements::IEvent<>>(entity, AbilitiyAPI::AbilityAction);
    _abilityAction->Subscribe(Engine::Action<>::Bind<&HealAbilityBehaviour::OnAbility>(this));
}

void HealAbilityBehaviour::Dispose(IEntity&) {
    // The action is bound afresh here, so it has to name the same method and object as in Init for
    // the subscription to be found.
    if (_abilityAction) _abilityAction->Unsubscribe(Engine::Action<>::Bind<&HealAbilityBehaviour::OnAbility>(this));
}

void HealAbilityBehaviour::OnAbility() {
    const auto canUse = AbilitiyAPI::GetCanUseAbility(*_entity);
    // An entity without a use condition counts as not ready: nobody is healed and the reload timer
    // is left alone.
    if (!canUse || !canUse->Invoke()) return;

    const auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<HeroesController> heroes;
    std::shared_ptr<Squad> squad;
    if (context && Corvel::Contexts::HeroesContextAPI::TryGetHeroesController(*context, heroes) && heroes &&
        Corvel::Contexts::GameContextAPI::TryGetSquad(*context, squad) && squad) {
        const float percent = RequiredValue<Corvel::Elements::IReactiveVariable<float>>(*_entity, LifeAPI::HealPercent)->Value();
        for (const auto& squadHero : squad->GetAllExistHeroes()) {
            HeroesController::HeroDataPtr data;
            // A hero without a record or a maximum-health stat is passed over, and the loop goes
            // on to the rest of the squad.
            if (!heroes->TryGetHeroData(squadHero->Id, data) || !data) continue;
            HeroCommonStats::HeroStatPtr maxHealth;
            if (!data->CommonStats->TryGetMaxHitPoints(maxHealth)) continue;
            const auto addHitPoints = squadHero->Hero ? LifeAPI::GetAddHitPointsAction(*squadHero->Hero) : nullptr;
            // The share comes from the receiving hero's own maximum, not the healer's: at 10
            // percent, a hero with a maximum of 200 is handed 200 * (10 / 100) = 20.
            if (addHitPoints) addHitPoints->Invoke(maxHealth->Stat()->Value() * (percent / 100.0f));
        }
    }
    RequiredValue<Corvel::Elements::Timer>(*_entity, AbilitiyAPI::AbilityReloadTimer)->ResetAndStart();
}

namespace {
const Engine::TypeRegistration<HealAbilityInstaller> s_healInstaller{"Game::Gameplay::HealAbilityInstaller"};
const Engine::TypeRegistration<HealAbilityBehaviour> s_heal{"Game::Gameplay::HealAbilityBehaviour"};
} // namespace

} // namespace Game::Gameplay
