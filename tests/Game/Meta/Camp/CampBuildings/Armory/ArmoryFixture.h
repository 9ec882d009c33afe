/*
 * Builds the data the armory tests share: detail configurations made in code and heroes whose
 * weapons carry them. SetUp puts the config holder and the heroes controller on the game context;
 * a test then adds its configurations and after them its heroes, because a hero's detail data is
 * created at the moment the hero is added. The configurations, the holder and the heroes are
 * shared by pointer, so a test can change them later and the screens see the same objects.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Game/Gameplay/Player/Squad/WeaponData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailConfig.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Support/ArmoryData.h"

namespace ArmoryTesting {

using namespace CampTesting;
using Game::Gameplay::GunDetailType;
using Game::Gameplay::GunType;

inline DetailUpgradeLevelCondition Entry(std::vector<DetailUpgradeCondition> materials = {}) { return {std::move(materials)}; }

// The number of steps sets the length of the upgrade table, and each step starts with no
// materials, so upgrades are free until a test replaces an entry, as with UpgradeConditions[1] for
// the second level.
inline std::shared_ptr<DetailConfig> Detail(std::string id, GunType gun, GunDetailType slot, ItemRarity rarity, int steps,
                                            std::vector<std::shared_ptr<DetailUpgradeConfig>> stats = {}) {
    auto config = std::make_shared<DetailConfig>();
    config->Id = std::move(id);
    config->GunType = gun;
    config->DetailType = slot;
    config->Rare = rarity;
    config->DetailUpgradeTable.UpgradeConditions.assign(static_cast<std::size_t>(steps), Entry());
    config->DetailUpgradeConfigs = std::move(stats);
    config->DetailPrefab = DetailPrefab(slot);
    return config;
}

// The camp fixture plus the config holder with the detail configurations and the heroes
// controller on the gameplay context.
class ArmoryFixture : public CampFixture {
protected:
    void SetUp() override {
        // The base goes first: it provides the game context that the services below are added to.
        CampFixture::SetUp();
        configService = std::make_shared<Game::Gameplay::GameConfigService>();
        configService->GunDetailsConfigService = details;
        GameContextAPI::AddGameConfigService(*game, configService);
        heroes = Engine::GameObject::Create("Heroes")->AddComponent<Game::Gameplay::HeroesController>();
        Corvel::Contexts::HeroesContextAPI::AddHeroesController(*game, heroes);
    }

    // Keyed by the configuration's own id, so a second one with the same id replaces the first.
    void AddConfig(const std::shared_ptr<DetailConfig>& config) {
        details->DetailsConfigs[config->Id] = config;
    }

    // A hero of that gun type with the configured details and the installed ids given.
    std::shared_ptr<Game::Gameplay::HeroData> AddHero(const std::string& id, GunType gun,
                                                      std::vector<std::pair<GunDetailType, std::string>> installed = {}) {
        auto hero = std::make_shared<Game::Gameplay::HeroData>();
        hero->Id = id;
        // Rank 1 makes the hero unlocked; a test that wants a locked one sets the rank back to 0.
        hero->CommonStats->Rank->SetValue(1);
        hero->WeaponData = std::make_shared<Game::Gameplay::WeaponData>();
        hero->WeaponData->GunType = gun;
        for (const auto& [slot, detail] : installed) hero->WeaponData->AddInstalledDetail(slot, detail);
        // CreateDetailData works on a whole roster, so the hero is wrapped in a temporary one. The
        // roster holds the same pointer, and the details therefore end up on this hero, including
        // configured ones that are not installed.
        Game::Gameplay::HeroesData roster;
        roster.Data.push_back(hero);
        GunDetailsApplier::CreateDetailData(roster);
        heroes->AddHeroData(hero);
        return hero;
    }

    static std::shared_ptr<DetailData> DetailOf(const Game::Gameplay::HeroData& hero, const std::string& id) {
        return hero.WeaponData->GetDetail(id);
    }

    // Created with the fixture, before SetUp, and handed to the config holder by pointer, so
    // configurations added afterwards are found as well.
    std::shared_ptr<GunDetailsConfigService> details = std::make_shared<GunDetailsConfigService>();
    std::shared_ptr<Game::Gameplay::GameConfigService> configService;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
};

} // namespace ArmoryTesting
