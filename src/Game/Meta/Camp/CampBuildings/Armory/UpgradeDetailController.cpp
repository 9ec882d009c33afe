/*
 * Decides whether a hero's detail can go up a level and carries the upgrade out, paid from the
 * camp storage that Start fetches. TryUpgrade finds the detail, lets CanUpgrade compare the table
 * entry of its level with the storage, then removes the materials, raises the level and saves.
 * CanUpgrade changes neither the storage nor the detail, so it also serves to show what a step
 * needs.
 */
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailController.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/WeaponData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/InventoryExtensions.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;

void UpgradeDetailController::Start() {
    // Without a camp instance _storage stays unset, and CheckMaterial then reports every material
    // as short with 0 held.
    if (auto camp = CampContext::Instance()) _storage = CampContextAPI::GetStorage(*camp);
}

// On false, check tells two cases apart: null means top level, no config or no table entry, while
// a filled one means that some material is short.
bool UpgradeDetailController::CanUpgrade(const DetailData& detailData, std::shared_ptr<CheckDetailUpgradeData>& check) const {
    check = nullptr;
    if (detailData.IsMaxLevel()) return false;
    auto configService = ScreenParts::FromGameContext(&GameContextAPI::TryGetGameConfigService);
    std::shared_ptr<DetailConfig> config;
    if (!configService || !configService->GunDetailsConfigService ||
        !configService->GunDetailsConfigService->TryGetConfig(detailData.Id, config) || !config)
        return false;
    const DetailUpgradeLevelCondition* entry = nullptr;
    // The current level is the index: at level 2, entry 2 holds the price of reaching level 3.
    if (!config->TryGetUpgradeLevelConditions(detailData.Level->Value(), entry)) return false;
    check = std::make_shared<CheckDetailUpgradeData>();
    bool ok = true;
    for (const DetailUpgradeCondition& condition : entry->UpgradeConditions) {
        CheckItemUpgradeData data;
        // Runs for each material even after a shortage, so check lists them all.
        const bool enough = CheckMaterial(condition, data);
        check->RarityItemUpgradeData.push_back(std::move(data));
        ok = ok && enough;
    }
    return ok;
}

bool UpgradeDetailController::CheckMaterial(const DetailUpgradeCondition& condition, CheckItemUpgradeData& data) const {
    const auto& config = condition.Loot.ItemConfig;
    auto item = config ? config->InstantiateItem() : nullptr;
    auto storage = _storage.lock();
    // Only the camp storage counts, never the player inventory.
    const bool enough = item && storage && InventoryExtensions::HasItems(*storage, item, condition.Loot.Count);
    const int held = item && storage ? storage->GetItemCount(item) : 0;
    // The Loot carries the amount held, not the amount needed: with 5 required and 3 in storage,
    // data holds 5, a Loot of 3 and false.
    data = CheckItemUpgradeData{condition.Loot.Count, Loot(config, held), enough};
    return enough;
}

std::shared_ptr<DetailData> UpgradeDetailController::FindDetail(const std::string& heroId, const std::string& detailId) const {
    auto heroes = ScreenParts::FromGameContext(&HeroesContextAPI::TryGetHeroesController);
    Gameplay::HeroesController::HeroDataPtr hero;
    std::shared_ptr<DetailData> detail;
    if (heroes && heroes->TryGetHeroData(heroId, hero) && hero->WeaponData) hero->WeaponData->TryGetDetail(detailId, detail);
    return detail;
}

bool UpgradeDetailController::TryUpgrade(const std::string& heroId, const std::string& detailId) {
    auto detail = FindDetail(heroId, detailId);
    std::shared_ptr<CheckDetailUpgradeData> check;
    if (!detail || !CanUpgrade(*detail, check)) return false;
    if (auto storage = _storage.lock())
        for (const CheckItemUpgradeData& material : check->RarityItemUpgradeData)
            if (material.Loot.ItemConfig) storage->RemovePrototypeItems(material.Loot.ItemConfig->InstantiateItem(), material.RequiredCount);
    // LevelUp does not check the limit and relies on CanUpgrade having ruled out the top level.
    // Saving comes last, so that it follows both the removal of the materials and the new level.
    detail->LevelUp();
    App::SaveSystem::AppSaver::Save();
    return true;
}

// Sets the level directly, without materials, limit check or save; an unknown hero or detail
// changes nothing.
void UpgradeDetailController::SetLevel(const std::string& heroId, const std::string& detailId, int level) {
    if (auto detail = FindDetail(heroId, detailId)) detail->SetLevel(level);
}

static const Engine::TypeRegistration<UpgradeDetailController> s_controller{"Game::Meta::UpgradeDetailController"};

} // namespace Game::Meta
