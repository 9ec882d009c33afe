/*
 * Declares a transfer panel that overrides its base's start, select and miss hooks and holds a
 * description view for them.
 */
#pragma once

#include <memory>

#include "Game/Meta/Inventory/UI/InventoryItemDescriptionView.h"
#include "Game/Meta/Inventory/UI/TransferInventoryViewPresenter.h"

namespace Game::Meta {

// The loot panel: a transfer panel that describes the selected item.
class LootInventoryViewPresenter : public TransferInventoryViewPresenter {
public:
    void OnStartGame() override;

    void SetItemDescriptionView(const std::shared_ptr<InventoryItemDescriptionView>& view) { _itemDescriptionView = view; }

    static void Register(Engine::TypeBuilder<LootInventoryViewPresenter> type);

protected:
    void OnItemSelect(InventoryItemPtr item) override;
    void OnItemMiss() override;

private:
    // Weak, so the panel does not keep the view alive; lock it and check the result at each use.
    std::weak_ptr<InventoryItemDescriptionView> _itemDescriptionView;
};

} // namespace Game::Meta
