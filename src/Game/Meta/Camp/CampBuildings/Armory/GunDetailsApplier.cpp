/*
 * Carries the heroes' detail data over to the detail entities on their guns. The setup methods
 * narrow down step by step, from active hero to hero id to weapon, and end in SetupGun, which
 * rebuilds the gun's details from InstalledDetails. The ApplyDetail methods instead refresh the
 * numbers of details that are already mounted. CreateDetailData fills the data that both paths
 * read, so it has to run before them for a hero's stat values to arrive. A missing service, hero
 * or weapon ends a setup or refresh quietly.
 */
#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/Squad/WeaponData.h"
#include "Game/Gameplay/Player/Weapon/GunDetailUseCases.h"
#include "Game/Gameplay/Player/Weapon/WeaponUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/GunAnimDebug.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;

namespace {

std::shared_ptr<GunDetailsConfigService> DetailConfigs() {
    auto config = ScreenParts::FromGameContext(&GameContextAPI::TryGetGameConfigService);
    return config ? config->GunDetailsConfigService : nullptr;
}

std::shared_ptr<Gameplay::HeroesController> Heroes() { return ScreenParts::FromGameContext(&HeroesContextAPI::TryGetHeroesController); }

std::shared_ptr<Gameplay::SquadHero> ActiveSquadHero() {
    auto squad = ScreenParts::FromGameContext(&GameContextAPI::TryGetSquad);
    return squad ? squad->GetActiveHero() : nullptr;
}

// Null both for a hero without a weapon variable and for one whose variable holds no weapon.
GunDetailsApplier::EntityPtr WeaponOf(const IEntity& hero) {
    auto weapon = WeaponAPI::GetWeapon(hero);
    return weapon ? weapon->Value() : nullptr;
}

} // namespace

void GunDetailsApplier::OnStartGame() {
    ApplyDetailsToActiveHero();
    UpdateAnimator();
}

void GunDetailsApplier::ApplyDetailsToActiveHero() { SetupDetailsHero(ActiveSquadHero()); }

void GunDetailsApplier::SetupDetailsHero(const std::shared_ptr<Gameplay::SquadHero>& squadHero) {
    if (squadHero && squadHero->Hero) SetupActualGun(squadHero->Id, *squadHero->Hero);
}

void GunDetailsApplier::SetupActualGun(const std::string& heroId, IEntity& hero) { SetupGunByHeroId(heroId, WeaponOf(hero)); }

// The weapon may be null here; SetupGun makes that check.
void GunDetailsApplier::SetupGunByHeroId(const std::string& heroId, const EntityPtr& weapon) {
    auto heroes = Heroes();
    Gameplay::HeroesController::HeroDataPtr heroData;
    if (!heroes || !heroes->TryGetHeroData(heroId, heroData) || !heroData->WeaponData) return;
    SetupGun(*heroData->WeaponData, weapon);
}

void GunDetailsApplier::SetupGun(const Gameplay::WeaponData& weaponData, const EntityPtr& weapon) {
    if (!weapon) return;
    auto configs = DetailConfigs();
    // A scene without detail configurations keeps the details its gun was built with.
    if (!configs) return;
    // Clearing first keeps a repeated call from stacking details, and a slot the hero has emptied
    // ends up empty on the gun too.
    Gameplay::WeaponUseCases::RemoveAllDetails(*weapon);
    auto setup = WeaponAPI::GetSetupGunDetailAction(*weapon);
    for (const auto& [slot, id] : weaponData.InstalledDetails) {
        std::shared_ptr<DetailConfig> config;
        // An installed id without a config is skipped, and the remaining details are still set up.
        if (!configs->TryGetConfig(id, config) || !config) continue;
        auto detail = Gameplay::GunDetailUseCases::CreateDetail(*config);
        if (!detail) continue;
        std::shared_ptr<DetailData> data;
        // The stats go in before the setup action runs, so whatever that action triggers already
        // sees the hero's values. A detail for which the hero has no data is installed with the
        // values it was created with.
        if (weaponData.TryGetDetail(id, data) && data) ApplyDetailsStatToDetail(*detail, data->DetailStats);
        if (setup) setup->Invoke(detail);
    }
}

void GunDetailsApplier::ApplyDetailsStatToDetail(IEntity& detail, const Stats& stats) {
    for (const auto& stat : stats) {
        if (!stat) continue;
        std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> value;
        // Copies the number and does not link the two variables: after a level change the entity
        // keeps its old value until the stats are applied again. Keys that the entity lacks are
        // passed over.
        if (detail.TryGetValue(stat->ValueId(), value) && value) value->SetValue(stat->Variable->Value());
    }
}

void GunDetailsApplier::ApplyDetailStatsToActiveHero() {
    auto active = ActiveSquadHero();
    if (!active || !active->Hero) return;
    ApplyDetailsStatsToHero(active->Id, *active->Hero);
}

void GunDetailsApplier::ApplyDetailsStatsToHero(const std::string& heroId, IEntity& hero) {
    auto heroes = Heroes();
    Gameplay::HeroesController::HeroDataPtr heroData;
    if (!heroes || !heroes->TryGetHeroData(heroId, heroData) || !heroData->WeaponData) return;
    auto weapon = WeaponOf(hero);
    if (!weapon) return;
    auto details = WeaponAPI::GetGunDetails(*weapon);
    if (!details) return;
    // Walks the details mounted on the gun, not InstalledDetails, and pairs each with the hero's
    // data through the ID of its entity.
    for (const auto& [slot, detail] : *details) {
        if (!detail) continue;
        auto id = CoreAPI::GetID(*detail);
        std::shared_ptr<DetailData> data;
        // A detail that is not the hero's own keeps its values.
        if (id && heroData->WeaponData->TryGetDetail(id->Value(), data) && data) ApplyDetailsStatToDetail(*detail, data->DetailStats);
    }
}

void GunDetailsApplier::CreateDetailData(Gameplay::HeroesData& heroesData) {
    auto configs = DetailConfigs();
    for (const auto& hero : heroesData.Data) {
        if (!hero) continue;
        // The weapon data must exist before the configs are filtered, because its gun type chooses
        // which details the hero gets.
        if (!hero->WeaponData) hero->WeaponData = std::make_shared<Gameplay::WeaponData>();
        auto& weapon = *hero->WeaponData;
        std::vector<Gameplay::WeaponData::DetailPtr> details;
        // Without configurations the list stays empty, and Construct still runs with it.
        if (configs)
            for (const auto& [id, config] : configs->DetailsConfigs)
                if (config && config->GunType == weapon.GunType) details.push_back(config->CreateDetail());
        weapon.Construct(weapon.GunType, details);
    }
}

// The delayed call holds no hero. UpdateCurrentAnimator looks up the active one when it runs, so
// after a switch within the two frames it is the newer hero's gun that gets re-bound.
void GunDetailsApplier::UpdateAnimator() { ZARN::StaticMethods::RoutineHelper::WaitForFrame(Engine::Action<>(&UpdateCurrentAnimator), 2); }

void GunDetailsApplier::UpdateCurrentAnimator() {
    auto active = ActiveSquadHero();
    if (!active || !active->Hero) return;
    if (auto animator = WeaponAPI::GetGunAnimator(*active->Hero)) animator->Rebind();
}

// Does nothing when the component has no object or the object has no animator.
void GunAnimDebug::Rebind() {
    if (auto object = GameObject())
        if (auto animator = object->GetComponent<Engine::Animation::Animator>()) animator->Rebind();
}

// Constructing these statics is what registers the types, under the names given here.
static const Engine::TypeRegistration<GunDetailsApplier> s_applier{"Game::Meta::GunDetailsApplier"};
static const Engine::TypeRegistration<GunAnimDebug> s_animDebug{"Game::Meta::GunAnimDebug"};

} // namespace Game::Meta
