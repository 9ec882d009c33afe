/*
 * Completes a quest when the player inventory holds the listed loot. OnStart tests the items
 * already held and completes at once if they suffice; otherwise it subscribes to count changes,
 * and OnItemAdded tests the whole list again on each one. Both OnItemAdded and OnComplete end the
 * listening through Unsubscribe. The tracking methods show and hide the pointer on top of the base
 * behaviour.
 */
#include "Game/Meta/Quests/FindItemLocationQuest.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/InventoryExtensions.h"
#include "Game/Meta/Quests/LocationQuestUseCases.h"
#include "Game/Meta/Quests/PointerController.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;

static const Engine::TypeRegistration<FindItemLocationQuestConfig> s_findItem{"Game::Meta::FindItemLocationQuestConfig"};

void FindItemLocationQuestConfig::Register(Engine::TypeBuilder<FindItemLocationQuestConfig> type) {
    type.Base<LocationQuestConfig>().Field("Loot", &FindItemLocationQuestConfig::Loot);
}

std::shared_ptr<LocationQuest> FindItemLocationQuestConfig::CreateQuest() {
    return std::make_shared<FindItemLocationQuest>(SelfAs<FindItemLocationQuestConfig>());
}

namespace {
std::shared_ptr<Inventory> PlayerInventory() {
    const auto context = QuestSceneContext::Current();
    return context ? GameContextAPI::GetInventory(*context) : nullptr;
}

std::shared_ptr<PointerController> Pointer() {
    const auto context = QuestSceneContext::Current();
    return context ? GameContextAPI::GetPointerController(*context) : nullptr;
}
} // namespace

FindItemLocationQuest::FindItemLocationQuest(std::shared_ptr<FindItemLocationQuestConfig> config)
    : LocationQuest(config), _config(std::move(config)) {}

// Stops at the first entry not met: for 3 of one item and 2 of another, holding 5 and 1 fails on
// the second. Entries are tested separately, so two entries of 2 and 3 for the same item need 3
// held, not 5.
bool FindItemLocationQuest::HasLoot(const Inventory& inventory, const std::vector<Loot>& loot) {
    for (const Loot& entry : loot) {
        const InventoryItemPtr item = entry.ItemConfig ? entry.ItemConfig->Item() : nullptr;
        // An entry without a config or an item fails the whole test instead of being skipped.
        if (!item || !InventoryExtensions::HasItem(inventory, item)) return false;
        if (inventory.GetItemCount(item) < entry.Count) return false;
    }
    return true;
}

bool FindItemLocationQuest::CanCompleteQuest() {
    // Asks only whether there is an inventory, not whether the loot is in it.
    const bool result = PlayerInventory() != nullptr;
    P::Log("Can complete " + Id() + " = " + BoolText(result));
    return result;
}

void FindItemLocationQuest::OnStart() {
    LocationQuest::OnStart();
    const auto inventory = PlayerInventory();
    // Later callbacks and Unsubscribe use this same inventory, even if the current scene context
    // has changed since.
    _playerInventory = inventory;
    if (!inventory) return;
    if (HasLoot(*inventory, _config->Loot)) {
        Complete();
        return;
    }
    _onItemAdded = WeakQuestCallback<&FindItemLocationQuest::OnItemAdded>(std::static_pointer_cast<FindItemLocationQuest>(Self()));
    inventory->OnCountChanged.Subscribe(_onItemAdded);
}

void FindItemLocationQuest::OnComplete() {
    LocationQuest::OnComplete();
    Unsubscribe();
}

// A quest completed another way (a jump, a bulk completion) stops listening here too.
void FindItemLocationQuest::Unsubscribe() {
    // An empty callback means nothing is subscribed, so a second call, as when OnItemAdded leads
    // on to OnComplete, does nothing.
    if (const auto inventory = _playerInventory.lock(); inventory && _onItemAdded) inventory->OnCountChanged.Unsubscribe(_onItemAdded);
    _onItemAdded = nullptr;
}

// The reported count is ignored, since one number can't answer for a list of several items.
void FindItemLocationQuest::OnItemAdded(int) {
    const auto inventory = _playerInventory.lock();
    if (!inventory || !HasLoot(*inventory, _config->Loot)) return;
    // Done before Complete, so inventory changes made while completing don't call back into this
    // method.
    Unsubscribe();
    Complete();
}

void FindItemLocationQuest::OnShowTrackText() {
    LocationQuest::OnShowTrackText();
    if (const auto pointer = Pointer()) pointer->Show();
}

void FindItemLocationQuest::OnStopTrack() {
    LocationQuest::OnStopTrack();
    if (const auto pointer = Pointer()) pointer->Hide();
}

} // namespace Game::Meta
