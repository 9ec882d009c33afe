/*
 * Carries hit points and stats from hero records to the live entities. UpdateStats and the
 * single-record ApplyStats find the entities that stand for a record, then hand each pair to the
 * ApplyStats overload that does the writing. The hit-point methods change the record first and the
 * entity after it. A record without a MaxHealth stat is left unchanged throughout, and the roster
 * and squad are held weakly, so their lifetime is not extended from here.
 */
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"

#include <optional>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Content/Heroes/Roman/Adapters/RomanAbilityStatsApplier.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Meta::HeroUpgrades {

static const Engine::TypeRegistration<HeroStatsController> s_type{"Game::Meta::HeroUpgrades::HeroStatsController"};

namespace {

using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::LifeAPI;

// The camp's player entity when it is a scene entity.
std::shared_ptr<Corvel::Entities::SceneEntity> CampPlayer() {
    auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> player;
    if (!GameContextAPI::TryGetPlayer(*context, player) || !player) return nullptr;
    // The cast gives null for an empty variable as well as for another kind of entity, so callers
    // need just one test.
    return std::dynamic_pointer_cast<Corvel::Entities::SceneEntity>(player->Value());
}

// Every record carries the stat; without it (GetStat has logged why) nothing is applied.
std::optional<float> MaxHealthOf(const Gameplay::HeroData& heroData) {
    // An empty optional, not 0, tells callers that the stat is absent, since 0 would be applied as
    // a real maximum.
    auto stat = heroData.CommonStats->GetStat(HeroUpgradeId::MaxHealth);
    if (!stat) return std::nullopt;
    return stat->Stat()->Value();
}

} // namespace

HeroStatsController::HeroStatsController() {
    _abilityStatsAppliers.emplace(Gameplay::HeroesId::Roman, std::make_shared<RomanAbilityStatsApplier>());
}

void HeroStatsController::Register(Engine::TypeBuilder<HeroStatsController> type) {
    type.Field("heroesController", &HeroStatsController::_heroesController);
    type.Field("squad", &HeroStatsController::_squad);
}

void HeroStatsController::OnStartGame() {
    P::Log(this, "On start hero stats controller");
    UpdateStats();
}

void HeroStatsController::UpdateStats() {
    auto heroes = _heroesController.lock();
    if (!heroes) return;
    if (App::LoadSceneService::IsCampScene()) {
        auto player = CampPlayer();
        auto roman = heroes->GetHeroData(Gameplay::HeroesId::Roman);
        if (player && roman) ApplyStats(*player, *roman);
        return;
    }
    // The squad is searched again for each record; a hero outside it matches no slot and nothing
    // is written.
    for (const auto& heroData : heroes->HeroesData()->Data) ApplyStats(heroData);
}

void HeroStatsController::ApplyStats(Gameplay::HeroData& heroData) {
    if (App::LoadSceneService::IsCampScene()) {
        if (heroData.Id != Gameplay::HeroesId::Roman) return;
        if (auto player = CampPlayer()) ApplyStats(*player, heroData);
        return;
    }
    auto squad = _squad.lock();
    if (!squad) return;
    // A slot may be null or hold no hero. The loop does not stop at a match, so every slot with
    // the record's id gets the values.
    for (const auto& slot : squad->SquadHeroes())
        if (slot && slot->Hero && slot->Id == heroData.Id) ApplyStats(*slot->Hero, heroData);
}

void HeroStatsController::ApplyStats(Corvel::Entities::IEntity& hero, Gameplay::HeroData& heroData) {
    const auto max = MaxHealthOf(heroData);
    if (!max) return;
    // The maximum goes in before the hit points. When a hero goes from 100 of 100 to 120 of 120,
    // the other order would for a moment set 120 against a maximum of 100.
    if (auto entityMax = LifeAPI::GetMaxHitPoints(hero)) entityMax->SetValue(*max);
    auto& hitPoints = *heroData.CommonStats->HitPoints;
    // Only exactly 0 counts as dead, and the record itself is changed, so the 1 hit point lasts
    // beyond this call.
    if (hitPoints.Value() == 0.0f) {
        hitPoints.SetValue(1.0f);
        P::Log(this, "Setup 1 hp after death");
    }
    float shown = hitPoints.Value();
    if (auto entityHitPoints = LifeAPI::GetHitPoints(hero)) {
        entityHitPoints->SetValue(hitPoints.Value());
        // Read back from the entity, so the log shows what it holds after the write.
        shown = entityHitPoints->Value();
    }
    P::Log(this, fmt::format("Hero {0} hit points = {1}", heroData.Id, shown));
    heroData.CommonStats->ApplyStats(hero);
}

// HeroUpgradesController passes the hit points it read before the change. With 80 then and a
// maximum of 120 now, delta is 40 and a record still at 80 rises to 120. With 130 then, delta is
// negative and the hit points stay as they are, but the record is still applied.
void HeroStatsController::FillHitPoints(Gameplay::HeroData& heroData, float lastMaxHitPoints) {
    const auto max = MaxHealthOf(heroData);
    if (!max) return;
    const float delta = *max - lastMaxHitPoints;
    auto& hitPoints = *heroData.CommonStats->HitPoints;
    if (delta > 0.0f) hitPoints.SetValue(hitPoints.Value() + delta);
    ApplyStats(heroData);
}

// False when the entity lacks either value; hit points above the maximum count as full.
bool HeroStatsController::IsMaxHitPoints(Corvel::Entities::IEntity& hero) const {
    auto hitPoints = LifeAPI::GetHitPoints(hero);
    auto max = LifeAPI::GetMaxHitPoints(hero);
    return hitPoints && max && hitPoints->Value() >= max->Value();
}

// Writes hit points only; the entity's own maximum stays as the last ApplyStats left it.
void HeroStatsController::ApplyMaxHitPoints(Gameplay::HeroData& heroData, Corvel::Entities::IEntity& hero) {
    const auto max = MaxHealthOf(heroData);
    if (!max) return;
    heroData.CommonStats->HitPoints->SetValue(*max);
    if (auto hitPoints = LifeAPI::GetHitPoints(hero)) hitPoints->SetValue(heroData.CommonStats->HitPoints->Value());
    P::Log(this, fmt::format("Setup max hit points = {0}", *max));
}

void HeroStatsController::ApplyHitPointsToMax(Gameplay::HeroData& heroData) {
    const auto maxValue = MaxHealthOf(heroData);
    if (!maxValue) return;
    const float max = *maxValue;
    heroData.CommonStats->HitPoints->SetValue(max);
    // There is no camp check here: Roman's value goes to the context's player in whichever scene
    // is loaded, while for other heroes only the record changes.
    if (heroData.Id != Gameplay::HeroesId::Roman) return;
    auto context = Core::Player::GameContext::Instance();
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> player;
    if (!context || !GameContextAPI::TryGetPlayer(*context, player) || !player || !player->Value()) return;
    if (auto hitPoints = LifeAPI::GetHitPoints(*player->Value())) hitPoints->SetValue(max);
}

} // namespace Game::Meta::HeroUpgrades
