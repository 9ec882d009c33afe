#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"

namespace Game::Meta {

// Follows the storage with a list view while enabled: a card per added entry, removed entries
// leave the list, count changes rewrite the card's count text.
class CampStorageInventoryPresenter : public Engine::Component {
public:
    ~CampStorageInventoryPresenter() override;

    void Construct(const InventoryPtr& inventory, const std::shared_ptr<InventoryView>& inventoryView);

    static void Register(Engine::TypeBuilder<CampStorageInventoryPresenter> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    void Unbind();
    void OnItemAdded(InventoryItemPtr item);
    void OnItemRemoved(InventoryItemPtr item);
    void OnItemCountChanged(InventoryItemPtr item, int oldCount, int newCount);

    InventoryPtr _inventory;
    std::weak_ptr<InventoryView> _inventoryView;
    // The inventory the handlers are on, so a Construct while enabled moves them.
    InventoryPtr _bound;
};

} // namespace Game::Meta
