/*
 * Extends the camp fixture with an infirmary, its hospital component and a hero roster. The
 * helpers make heroes and rewards from plain numbers and turn queues and slots into lists of ids,
 * so a test can compare a whole state at once. MakeInfirmary has to run before the model is used,
 * since it creates the hospital the model is read from, and it also starts the camp.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalHealingReward.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalSlotReward.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Plugins/Corvel/Elements/Values/Const.h"

namespace HospitalTesting {

using namespace CampTesting;
using Game::Gameplay::HeroData;
using HeroPtr = std::shared_ptr<HeroData>;

// An unlocked hero with maxHealth and hitPoints; maxHealth < 0 leaves out the stat.
inline HeroPtr MakeHero(const std::string& id, float hitPoints, float maxHealth = 100.0f) {
    using namespace Game::Meta::HeroUpgrades;
    auto hero = std::make_shared<HeroData>();
    hero->Id = id;
    // Rank 1 makes the hero count as unlocked; setting it back to 0 makes the hospital queue
    // refuse the hero.
    hero->CommonStats->Rank->SetValue(1);
    if (maxHealth >= 0.0f) {
        // The stat starts without a value of its own and gets maxHealth as an appended constant
        // that is summed in.
        auto stat = std::make_shared<HeroStat>(HeroUpgradeId::MaxHealth, 0, ReactiveStatActionType::Sum);
        stat->Stat()->Append(std::make_shared<Corvel::Elements::Const<float>>(maxHealth), ReactiveStatActionType::Sum);
        hero->CommonStats->Stats.push_back(stat);
    }
    hero->CommonStats->HitPoints->SetValue(hitPoints);
    return hero;
}

// The count is the total number of slots at that level, not how many the level adds.
inline std::shared_ptr<HospitalSlotReward> Slots(int count) {
    auto reward = std::make_shared<HospitalSlotReward>();
    reward->SetSlotCount(count);
    return reward;
}

inline std::shared_ptr<HospitalHealingReward> Rate(float perMinute) {
    auto reward = std::make_shared<HospitalHealingReward>();
    reward->SetHealPerMinute(perMinute);
    return reward;
}

inline std::vector<std::string> Ids(const std::vector<HeroPtr>& heroes) {
    std::vector<std::string> ids;
    // A null hero shows as "-", so the list keeps its length and positions.
    for (const auto& hero : heroes) ids.push_back(hero ? hero->Id : "-");
    return ids;
}

// One entry per slot in slot order, with "-" for a free one. Locked slots are listed as well and
// look the same as open free ones, so use AvailableSlotsCount to tell them apart.
inline std::vector<std::string> SlotIds(const HospitalBuildingModel& model) {
    std::vector<std::string> ids;
    for (const auto& slot : model.HealingSlots()) ids.push_back(slot->IsFree ? "-" : slot->HeroData->Id);
    return ids;
}

// A camp with the infirmary's building (level entries given) and its HospitalBuilding under camp
// key 41, and the roster on the gameplay context.
class HospitalFixture : public CampFixture {
protected:
    void SetUp() override {
        CampFixture::SetUp();
        heroes = Engine::GameObject::Create("Heroes")->AddComponent<Game::Gameplay::HeroesController>();
        Corvel::Contexts::HeroesContextAPI::AddHeroesController(*game, heroes);
    }

    // Builds the infirmary at level; the HospitalBuilding wakes with it.
    void MakeInfirmary(std::vector<BuildingUpgradeLevelCondition> levels, int level) {
        infirmary = AddBuilding("Infirmary", Config("Infirmary", std::move(levels)), CampPlaceType::Infirmary);
        // The level is set before the hospital wakes, so its slots are made against this level.
        infirmary->Level()->SetValue(level);
        auto object = Engine::GameObject::Create("Hospital");
        // The object stays inactive until the hospital has its building and is registered in the
        // camp context; activated earlier, it would wake without either.
        object->SetActive(false);
        hospital = object->AddComponent<HospitalBuilding>();
        hospital->SetCampBuilding(infirmary);
        CampContextAPI::AddHospitalBuilding(*camp, hospital);
        object->SetActive(true);
        StartCamp();
    }

    // Puts the hero in the roster, where loading a save looks heroes up by id. MakeHero alone
    // leaves the hero unknown to it.
    HeroPtr AddRosterHero(const std::string& id, float hitPoints, float maxHealth = 100.0f) {
        auto hero = MakeHero(id, hitPoints, maxHealth);
        heroes->AddHeroData(hero);
        return hero;
    }

    // Valid only after MakeInfirmary; before that, hospital is null.
    HospitalBuildingModel& Model() { return *hospital->Model(); }

    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<CampBuilding> infirmary;
    std::shared_ptr<HospitalBuilding> hospital;
};

} // namespace HospitalTesting
