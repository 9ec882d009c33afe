#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/InventoryItemsList.h"

namespace Game::Meta {

class PlayerInventoryViewPresenter;

// A lootable scene object: its inventory, filled at start from its items list, opened in the
// player inventory screen's loot panel.
class SceneInventory : public Engine::Component {
public:
    const InventoryPtr& Inventory() const noexcept { return _inventory; }
    const std::shared_ptr<Meta::InventoryItemsList>& InventoryItemsList() const noexcept { return _itemsList; }
    Engine::UI::UIEvent<>& OnOpenInventory() noexcept { return _onOpenInventory; }
    Engine::UI::UIEvent<>& OnCloseInventory() noexcept { return _onCloseInventory; }

    // Raises the open event and shows the loot in the player inventory presenter (key 63 of the
    // current gameplay scene); one close follows.
    void OpenInventory();
    void ClearInventory();

    void SetInventory(InventoryPtr inventory) { _inventory = std::move(inventory); }
    void SetItemsList(std::shared_ptr<Meta::InventoryItemsList> list) { _itemsList = std::move(list); }
    void SetNameLocalizationKey(std::string key) { _inventoryNameLocalizationKey = std::move(key); }

    static void Register(Engine::TypeBuilder<SceneInventory> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClose();

    std::string _inventoryNameLocalizationKey;
    std::shared_ptr<Meta::InventoryItemsList> _itemsList;
    InventoryPtr _inventory = std::make_shared<Meta::Inventory>();
    Engine::UI::UIEvent<> _onOpenInventory;
    Engine::UI::UIEvent<> _onCloseInventory;
    std::weak_ptr<PlayerInventoryViewPresenter> _subscribedPresenter;
};

} // namespace Game::Meta
