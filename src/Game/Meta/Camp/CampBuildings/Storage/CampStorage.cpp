/*
 * Creates the camp storage, saves the game when it changes, and turns the storage and the player's
 * inventory into save records and back. Install puts the storage into the camp context; the
 * observer and the save controller fetch it there in Init and hook its signals, one to lift the
 * stack limit of added entries, the other to save when the count changes. Loading raises a flag on
 * the storage while entries are added, and the save controller checks that flag. The start-of-game
 * transfer and the save loaders look the inventories up through the current contexts when they
 * run.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageDebug.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInitializer.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInstaller.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInventorySaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageMaxValueObserver.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageSaveController.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageView.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampTransferListener.h"
#include "Game/Meta/Camp/CampBuildings/Storage/PlayerInventorySaveLoader.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/StackableComponent.h"
#include "Game/Meta/Inventory/UseCases/InventoryUseCases.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;

namespace {

// Looked up anew on each call, so a caller gets the storage of the current camp, or null when
// there is no camp context.
InventoryPtr CampStorage() {
    auto camp = CampContext::Instance();
    return camp ? CampContextAPI::GetStorage(*camp) : nullptr;
}

InventoryPtr PlayerInventory() {
    auto scene = Core::Player::GameContext::Instance();
    return scene ? GameContextAPI::GetInventory(*scene) : nullptr;
}

} // namespace

// --- the storage and its systems

void CampStorageInstaller::Install(Corvel::Contexts::IContext& context) {
    // The storage has to be in the context before the systems below run Init, because both fetch
    // it there with GetStorage.
    _campStorageInventory = std::make_shared<Inventory>(true);
    CampContextAPI::AddStorage(context, _campStorageInventory);
    CampContextAPI::AddStorageView(context, _view.lock());
    context.AddSystem<CampStorageMaxValueObserver>();
    context.AddSystem<CampStorageSaveController>();
}

void CampStorageMaxValueObserver::Init(Corvel::Contexts::IContext& context) {
    _storage = CampContextAPI::GetStorage(context);
    if (_storage) _storage->OnItemAdded.Subscribe(Engine::Action<InventoryItemPtr>::Bind<&CampStorageMaxValueObserver::OnItemAdded>(this));
}

void CampStorageMaxValueObserver::Dispose(Corvel::Contexts::IContext&) {
    // An Action built again from the same method and object stands for the handler that Init
    // subscribed, so none has to be stored.
    if (_storage) _storage->OnItemAdded.Unsubscribe(Engine::Action<InventoryItemPtr>::Bind<&CampStorageMaxValueObserver::OnItemAdded>(this));
    _storage = nullptr;
}

void CampStorageMaxValueObserver::OnItemAdded(InventoryItemPtr item) {
    // Entries without the Stackable flag keep their own limit, and one with the flag but no
    // StackableComponent is passed over as well.
    if (!item->HasFlags(InventoryItemFlags::Stackable)) return;
    if (auto stack = item->GetComponent<StackableComponent>()) stack->SetMaxCount(Inventory::INFINITY_STACK);
}

CampStorageSaveController::~CampStorageSaveController() { Unsubscribe(); }

void CampStorageSaveController::Init(Corvel::Contexts::IContext& context) {
    // A second Init first drops the old subscription; otherwise one count change would save twice.
    Unsubscribe();
    _campStorage = CampContextAPI::GetStorage(context);
    if (_campStorage) _campStorage->OnCountChanged.Subscribe(Engine::Action<int>::Bind<&CampStorageSaveController::OnCountChanged>(this));
}

void CampStorageSaveController::Disable(Corvel::Contexts::IContext&) { Unsubscribe(); }

void CampStorageSaveController::Unsubscribe() {
    if (_campStorage) _campStorage->OnCountChanged.Unsubscribe(Engine::Action<int>::Bind<&CampStorageSaveController::OnCountChanged>(this));
    // Clearing the pointer makes a repeated call do nothing, as when the destructor runs after
    // Disable.
    _campStorage = nullptr;
}

void CampStorageSaveController::OnCountChanged(int) {
    // Without the loading check, restoring a save would write a new one while the storage is still
    // only partly filled.
    if (_campStorage && !_campStorage->IsLoadingData()) App::SaveSystem::AppSaver::Save();
}

void CampStorageInitializer::Init(Corvel::Contexts::IContext&) { Game::P::Log("Init"); }

void CampStorageDebug::Init(Corvel::Contexts::IContext& context) {
    _inventory = CampContextAPI::GetStorage(context);
    if (_inventory && _useDebug && _itemsList) _inventory->AddItems(*_itemsList);
}

void CampStorageDebug::AddItem(const InventoryItemConfig& config) { AddItems(config, 1); }

void CampStorageDebug::AddItems(const InventoryItemConfig& config, int count) {
    if (_inventory) _inventory->AddItems(config.InstantiateItem(), count);
}

void CampStorageDebug::RemoveItem(const InventoryItemConfig& config) {
    if (_inventory) _inventory->RemovePrototypeItem(config.InstantiateItem());
}

void CampStorageDebug::ConsumeItem(const InventoryItemConfig& config) {
    InventoryItemPtr entry;
    // The freshly made item is only the pattern to search with; the flag is then tested on the
    // entry found in the storage, and that entry is the one consumed.
    if (!_inventory || !_inventory->TryGetLastItem(config.InstantiateItem(), entry)) return;
    if (entry->HasFlags(InventoryItemFlags::Consumable)) _inventory->ConsumeItem(entry);
}

void CampTransferListener::OnStartGame() {
    InventoryUseCases::TransferToCampStorage(PlayerInventory(), CampStorage());
    // Saved after the transfer, so the save holds the state the transfer leaves.
    App::SaveSystem::AppSaver::Save();
}

void CampStorageInitializer::TransferItems() { InventoryUseCases::TransferToCampStorage(PlayerInventory(), CampStorage()); }

// --- save records

std::vector<InventoryItemData> PlayerInventorySaveLoader::ToItemRecords(const Inventory& inventory) {
    // One record per entry, in inventory order: two stacks of one item with 5 and 3 units give two
    // records with counts 5 and 3, not one with 8.
    std::vector<InventoryItemData> records;
    records.reserve(inventory.Items().size());
    for (const InventoryItemPtr& entry : inventory.Items())
        records.push_back({entry->Id(), entry->Rarity(), InventoryUseCases::GetItemCount(*entry)});
    return records;
}

void PlayerInventorySaveLoader::SetupData(Inventory& service, const PlayerInventoryData& data) {
    // The size comes first so that the items are added to an inventory that already has its saved
    // capacity.
    service.SetSize(data.InventorySize);
    InventoryUseCases::AddToInventory(data.Inventory, service);
}

PlayerInventoryData PlayerInventorySaveLoader::ConvertToData(Inventory& service) {
    // Filled in member order: the size, then the item records.
    return {service.MaxCount()->Value(), ToItemRecords(service)};
}

std::shared_ptr<Inventory> PlayerInventorySaveLoader::GetService() { return PlayerInventory(); }

void CampStorageInventorySaveLoader::SetupData(Inventory& service, const CampStorageInventoryData& data) {
    // The flag spans the whole add, since a count change in between would otherwise reach
    // AppSaver::Save through CampStorageSaveController; it is lowered afterwards so that later
    // changes save again.
    service.SetIsLoadingData(true);
    InventoryUseCases::AddToInventory(data.Storage, service);
    service.SetIsLoadingData(false);
}

CampStorageInventoryData CampStorageInventorySaveLoader::ConvertToData(Inventory& service) {
    return {PlayerInventorySaveLoader::ToItemRecords(service)};
}

std::shared_ptr<Inventory> CampStorageInventorySaveLoader::GetService() { return CampStorage(); }

// These static objects register their types under the given strings during static initialisation;
// the strings do not follow a renamed member or type.
static const Engine::TypeRegistration<InventoryItemData> s_itemData{"Game::Meta::InventoryItemData", [](auto type) {
    type.Field("ItemId", &InventoryItemData::ItemId).Field("ItemRarity", &InventoryItemData::ItemRarity).Field("Count", &InventoryItemData::Count);
}};
static const Engine::TypeRegistration<PlayerInventoryData> s_playerData{"Game::Meta::PlayerInventoryData", [](auto type) {
    type.Field("InventorySize", &PlayerInventoryData::InventorySize).Field("Inventory", &PlayerInventoryData::Inventory);
}};
static const Engine::TypeRegistration<CampStorageInventoryData> s_storageData{"Game::Meta::CampStorageInventoryData", [](auto type) {
    type.Field("Storage", &CampStorageInventoryData::Storage);
}};
static const Engine::TypeRegistration<CampStorageInstaller> s_installer{"Game::Meta::CampStorageInstaller"};
static const Engine::TypeRegistration<CampTransferListener> s_listener{"Game::Meta::CampTransferListener"};
static const Engine::TypeRegistration<CampStorageInitializer> s_initializer{"Game::Meta::CampStorageInitializer"};
static const Engine::TypeRegistration<CampStorageDebug> s_debug{"Game::Meta::CampStorageDebug"};

} // namespace Game::Meta
