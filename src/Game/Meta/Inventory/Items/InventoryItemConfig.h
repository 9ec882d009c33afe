#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"

namespace Game::Meta {

// A configuration asset holding one item prototype; the prototype itself never becomes an entry.
class InventoryItemConfig : public virtual Engine::Object {
public:
    const InventoryItemPtr& Item() const noexcept { return _item; }
    void SetItem(InventoryItemPtr item) { _item = std::move(item); }

    // A clone of the prototype.
    InventoryItemPtr InstantiateItem() const;

    static void Register(Engine::TypeBuilder<InventoryItemConfig> type);

private:
    InventoryItemPtr _item;
};

using InventoryItemConfigPtr = std::shared_ptr<InventoryItemConfig>;

} // namespace Game::Meta
