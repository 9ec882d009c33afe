/*
 * Gives testers direct access to camp services, compiled only when the console option is on.
 * Nearly every action has the same shape: fetch the service through FromCamp at the moment of the
 * call, stop if it is null, then hand over the work. Nothing is cached between calls, so an action
 * follows whichever camp is live. Installing a detail works on the gun entity instead, and map
 * points come from their own manager.
 */
#include "Game/Gameplay/GameDebug/DebugConsoleBuild.h"

#if GAME_DEBUG_CONSOLE

#include "Game/Gameplay/GameDebug/DebugTool.h"

#include <string>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailController.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Variables/IVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::GameDebug {
namespace {

// The pointer alone decides the outcome: tryGet's own result is ignored. A camp that is not there
// and a camp without the service both end in the same error line and a null return, so callers
// need only a null check.
template <class T, class TryGet>
std::shared_ptr<T> FromCamp(TryGet tryGet, const char* what) {
    std::shared_ptr<T> value;
    if (auto camp = Meta::CampContext::Instance()) tryGet(*camp, value);
    if (!value) P::LogError(std::string("DebugTool: no ") + what + " in the camp");
    return value;
}

std::shared_ptr<Meta::BuildingUpgradeController> Upgrades() {
    return FromCamp<Meta::BuildingUpgradeController>(&Corvel::Contexts::CampContextAPI::TryGetBuildingUpgradeController,
                                                     "BuildingUpgradeController");
}

// The entity's CoreAPI.ID text; empty without one.
std::string IdOf(const Corvel::Entities::IEntity* entity) {
    std::shared_ptr<Corvel::Elements::IVariable<std::string>> id;
    // A null entity, an entity without the value and a null variable all end as empty text, which
    // SetupDetailLevel treats as "no ID".
    if (!entity || !Corvel::Objects::CoreAPI::TryGetID(*entity, id) || !id) return {};
    return id->Value();
}

// Null in gives null out, so calls can be chained without checks between them.
std::shared_ptr<Corvel::Entities::IEntity> ParentOf(const Corvel::Entities::IEntity* entity) {
    std::shared_ptr<Corvel::Entities::IEntity> parent;
    if (entity) Corvel::Objects::CoreAPI::TryGetEntityParent(*entity, parent);
    return parent;
}

} // namespace

void DebugTool::AddResources() {
    auto storage = FromCamp<Meta::Inventory>(&Corvel::Contexts::CampContextAPI::TryGetStorage, "storage");
    if (!storage) return;
    // Entries without a config are skipped; the others each add an item made fresh from their
    // config.
    for (const Meta::Loot& loot : _addResources)
        if (loot.ItemConfig) storage->AddItems(loot.ItemConfig->InstantiateItem(), loot.Count);
}

void DebugTool::SetupDetail(Corvel::Entities::SceneEntity& gun, const Corvel::Entities::SceneEntity& detailTemplate) {
    // The event is looked up before cloning, so a gun without it leaves no stray copy in the
    // scene.
    std::shared_ptr<Corvel::Elements::IEvent<std::shared_ptr<Corvel::Entities::IEntity>>> setup;
    if (!Corvel::Objects::WeaponAPI::TryGetSetupGunDetailAction(gun, setup) || !setup) {
        P::LogError("DebugTool: the gun has no SetupGunDetailAction");
        return;
    }
    auto copy = detailTemplate.GameObject() ? Engine::ObjectTemplate::Clone(*detailTemplate.GameObject()) : nullptr;
    auto detail = copy ? copy->GetComponent<Corvel::Entities::SceneEntity>() : nullptr;
    if (detail) setup->Invoke(detail);
}

void DebugTool::SetupDetailLevel(const Corvel::Entities::SceneEntity& detail, int level) {
    const std::string detailId = IdOf(&detail);
    // Two steps up reach the hero. The weapon's temporary pointer lives until the end of this
    // statement, long enough for the outer call to use it.
    const auto hero = ParentOf(ParentOf(&detail).get());
    const std::string heroId = IdOf(hero.get());
    if (detailId.empty() || heroId.empty()) {
        P::LogError("DebugTool: the detail has no ID or is not on a hero's weapon");
        return;
    }
    if (auto controller = FromCamp<Meta::UpgradeDetailController>(&Corvel::Contexts::CampContextAPI::TryGetUpgradeDetailController,
                                                                  "UpgradeDetailController"))
        controller->SetLevel(heroId, detailId, level);
}

void DebugTool::UpgradeBuilding(Meta::CampBuilding& building) {
    // Upgrades has already logged a missing controller, so these building actions stay quiet.
    if (auto controller = Upgrades()) controller->Upgrade(building);
}

void DebugTool::SetBuildingLevel(Meta::CampBuilding& building, int level) {
    if (auto controller = Upgrades()) controller->SetLevel(building, level);
}

void DebugTool::ResetAllBuildings() {
    if (auto controller = Upgrades()) controller->SetAllLevel(0);
}

void DebugTool::ShowWorldMapPoint(const std::shared_ptr<Meta::WorldMapPointConfig>& config) {
    auto manager = Meta::WorldMapPointsManager::Instance();
    if (!manager) {
        P::LogError("DebugTool: no WorldMapPointsManager in the scene");
        return;
    }
    // A null config is ignored without a log line, unlike a missing manager.
    if (config) manager->SpawnWorldMapPoint(config);
}

void DebugTool::Register(Engine::TypeBuilder<DebugTool> type) { type.Field("addResources", &DebugTool::_addResources); }

namespace {
const Engine::TypeRegistration<DebugTool> s_type{"Game::GameDebug::DebugTool"};
// The comma expression runs the registrations during static initialisation; the bool exists only
// to give them a place to run.
const bool s_calls = (Engine::UI::UICalls::Add<&DebugTool::AddResources>("AddResources"),
                      Engine::UI::UICalls::Add<&DebugTool::AddInfinityResources>("AddInfinityResources"),
                      Engine::UI::UICalls::Add<&DebugTool::ResetAllBuildings>("ResetAllBuildings"), true);
} // namespace

} // namespace Game::GameDebug

#endif
