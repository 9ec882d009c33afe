/*
 * Brings a level into the state it would have had if the player had already passed a given check
 * point: enemies removed, doors and objects off, loot carried, quest and tips moved on. The
 * appliers are called by name through UI events, such as a check point's save-setup event, and
 * share no state beyond the components they refer to. Those references are weak and tested at each
 * use, so a missing one skips its own step and the rest still runs. At the end the types and
 * callable methods are registered during static initialisation.
 */
#include <vector>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Tutorials/TutorialTipsController.h"
#include "Game/_Dev/CheckPoints/AfterDoor_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/AfterJamesGate_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/BeforeStairs_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/EnemyPlacerDisabler.h"
#include "Game/_Dev/CheckPoints/Gate_CheckPointSaveApplier.h"
#include "Game/_Dev/CheckPoints/TutorialTipCheckPointController.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay::CheckPoints {

using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::QuestsContextAPI;
using Modules::BaseUI::AliveOrNull;

void EnemyPlacerDisabler::Disable() {
    for (const auto& entry : _disablePlacers)
        if (auto placer = AliveOrNull(entry)) placer->DestroySpawnedEnemy();
}

// The three steps are independent: without a spawner, for example, the objects still go off and
// the placed enemies are still removed.
void Gate_CheckPointSaveApplier::Apply() {
    if (auto spawner = AliveOrNull(_enemySpawner)) spawner->DelaySpawn(_spawnDelay);
    for (const auto& entry : _disableObjects)
        if (auto object = AliveOrNull(entry)) object->SetActive(false);
    if (auto disabler = AliveOrNull(_placerDisabler)) disabler->Disable();
}

void AfterJamesGate_CheckPointSaveApplier::Apply() {
    auto gate = AliveOrNull(_gateCheckPointSaveApplier);
    if (!gate) return;
    // If the gate's own applier was replayed earlier, it has already called DelaySpawn on this
    // same spawner, so this call has to come after it to have the last word.
    if (auto spawner = gate->EnemySpawner()) spawner->DeactivateEnable();
}

void BeforeStairs_CheckPointSaveApplier::Apply() {
    if (auto disabler = AliveOrNull(_enemyPlacerDisabler)) disabler->Disable();
}

void AfterDoor_CheckPointSaveApplier::Apply() {
    // Without a context there is neither inventory nor quest manager, and only the door step below
    // is left to do.
    auto context = Core::Player::GameContext::Instance();
    auto inventory = context ? GameContextAPI::GetInventory(*context) : nullptr;
    // The claim inventories are emptied only when there is a player inventory to take their items;
    // otherwise they keep their loot.
    if (inventory) {
        inventory->Clear();
        std::vector<Meta::InventoryItemPtr> gathered;
        for (const auto& entry : _claimInventories) {
            auto claim = AliveOrNull(entry);
            if (!claim || !claim->Inventory()) continue;
            const auto& items = claim->Inventory()->Items();
            // The item pointers are copied before the Clear below, because items refers to the
            // claim's own list, which Clear empties.
            gathered.insert(gathered.end(), items.begin(), items.end());
            // Emptied so that the same loot cannot be claimed a second time in the level.
            claim->Inventory()->Clear();
        }
        // Handed over in one call after the loop: claims with 2 and 3 items give a single AddItems
        // with 5.
        inventory->AddItems(gathered);
    }
    if (auto door = AliveOrNull(_exitDoor)) door->SetActive(false);
    // The quest line moves on even when no inventory was found; it needs only the context, the
    // config and the manager.
    if (context && _locationQuestConfig)
        if (auto manager = QuestsContextAPI::GetGlobalQuestManager(*context)) manager->StartFromLocationQuest(_locationQuestConfig->Id);
}

void TutorialTipCheckPointController::DeactivateTutorialTips() {
    // The tips are marked as shown first, and only then is the one on display hidden, since
    // marking and hiding go through different objects.
    for (const auto& entry : _tutorialTips)
        if (auto tip = AliveOrNull(entry)) tip->SetIsShowed();
    if (auto tips = Meta::TutorialTipsController::Instance()) tips->HideTip();
}

void EnemyPlacerDisabler::Register(Engine::TypeBuilder<EnemyPlacerDisabler> type) {
    type.Field("disablePlacers", &EnemyPlacerDisabler::_disablePlacers);
}

void Gate_CheckPointSaveApplier::Register(Engine::TypeBuilder<Gate_CheckPointSaveApplier> type) {
    type.Field("enemySpawner", &Gate_CheckPointSaveApplier::_enemySpawner)
        .Field("spawnDelay", &Gate_CheckPointSaveApplier::_spawnDelay)
        .Field("disableObjects", &Gate_CheckPointSaveApplier::_disableObjects)
        .Field("placerDisabler", &Gate_CheckPointSaveApplier::_placerDisabler);
}

void AfterJamesGate_CheckPointSaveApplier::Register(Engine::TypeBuilder<AfterJamesGate_CheckPointSaveApplier> type) {
    type.Field("gateCheckPointSaveApplier", &AfterJamesGate_CheckPointSaveApplier::_gateCheckPointSaveApplier);
}

void BeforeStairs_CheckPointSaveApplier::Register(Engine::TypeBuilder<BeforeStairs_CheckPointSaveApplier> type) {
    type.Field("enemyPlacerDisabler", &BeforeStairs_CheckPointSaveApplier::_enemyPlacerDisabler);
}

void AfterDoor_CheckPointSaveApplier::Register(Engine::TypeBuilder<AfterDoor_CheckPointSaveApplier> type) {
    type.Field("claimInventories", &AfterDoor_CheckPointSaveApplier::_claimInventories)
        .Field("exitDoor", &AfterDoor_CheckPointSaveApplier::_exitDoor)
        .Field("locationQuestConfig", &AfterDoor_CheckPointSaveApplier::_locationQuestConfig);
}

void TutorialTipCheckPointController::Register(Engine::TypeBuilder<TutorialTipCheckPointController> type) {
    type.Field("tutorialTips", &TutorialTipCheckPointController::_tutorialTips);
}

namespace {
// The interface is registered as a type of its own, as its Apply is bound below on behalf of the
// classes that implement it.
const Engine::TypeRegistration<ICheckPointSaveApplier> s_applier{"Game::Gameplay::CheckPoints::ICheckPointSaveApplier"};
const Engine::TypeRegistration<EnemyPlacerDisabler> s_disabler{"Game::Gameplay::CheckPoints::EnemyPlacerDisabler"};
const Engine::TypeRegistration<Gate_CheckPointSaveApplier> s_gate{"Game::Gameplay::CheckPoints::Gate_CheckPointSaveApplier"};
const Engine::TypeRegistration<AfterJamesGate_CheckPointSaveApplier> s_james{
    "Game::Gameplay::CheckPoints::AfterJamesGate_CheckPointSaveApplier"};
const Engine::TypeRegistration<BeforeStairs_CheckPointSaveApplier> s_stairs{
    "Game::Gameplay::CheckPoints::BeforeStairs_CheckPointSaveApplier"};
const Engine::TypeRegistration<AfterDoor_CheckPointSaveApplier> s_door{"Game::Gameplay::CheckPoints::AfterDoor_CheckPointSaveApplier"};
const Engine::TypeRegistration<TutorialTipCheckPointController> s_tips{
    "Game::Gameplay::CheckPoints::TutorialTipCheckPointController"};
// The bool exists only to run these calls at static initialisation; the comma operator runs them
// in order and the final true gives the value. One entry for ICheckPointSaveApplier serves its
// implementers, while AfterDoor_CheckPointSaveApplier does not derive from it and needs its own. A
// new applier outside the interface needs a line here as well.
const bool s_calls = (Engine::UI::UICalls::Add<&ICheckPointSaveApplier::Apply>("Apply"),
                      Engine::UI::UICalls::Add<&AfterDoor_CheckPointSaveApplier::Apply>("Apply"),
                      Engine::UI::UICalls::Add<&EnemyPlacerDisabler::Disable>("Disable"),
                      Engine::UI::UICalls::Add<&TutorialTipCheckPointController::DeactivateTutorialTips>("DeactivateTutorialTips"), true);
} // namespace

} // namespace Game::Gameplay::CheckPoints
