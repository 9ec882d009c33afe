#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Items/IItemComponent.h"
#include "Game/Meta/Inventory/Items/InventoryItemFlags.h"
#include "Game/Meta/Inventory/Items/InventoryItemType.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"
#include "Game/Meta/Inventory/Items/MetaDataInventoryItem.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Game::Meta {

class Inventory;

// One inventory entry, prototype or clone. Items are the same kind exactly when their Ids are
// equal (ordinal); only operations on one particular entry compare objects.
class InventoryItem : public virtual Engine::Object {
public:
    using Components = std::vector<ItemComponentPtr>;

    const std::string& Id() const noexcept { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    MetaDataInventoryItem& MetaData() noexcept { return _metaData; }
    const MetaDataInventoryItem& MetaData() const noexcept { return _metaData; }
    InventoryItemType Type() const noexcept { return _type; }
    void SetType(InventoryItemType type) noexcept { _type = type; }
    InventoryItemFlags Flags() const noexcept { return _flags; }
    void SetFlags(InventoryItemFlags flags) noexcept { _flags = flags; }
    bool HasFlags(InventoryItemFlags flags) const noexcept { return Meta::HasFlags(_flags, flags); }
    ItemRarity Rarity() const noexcept { return _rarity; }
    void SetRarity(ItemRarity rarity) noexcept { _rarity = rarity; }

    // The inventory that took this object in as an entry; kept after the entry leaves.
    std::shared_ptr<Inventory> Owner() const { return _owner.lock(); }
    void SetOwner(const std::shared_ptr<Inventory>& owner) { _owner = owner; }

    // The first component that is a T, in array order; null when none.
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        if (!_components) return nullptr;
        for (const ItemComponentPtr& component : *_components)
            if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
        return nullptr;
    }

    template <class T>
    bool TryGetComponent(std::shared_ptr<T>& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }

    // Same Id, cloned metadata, same kind, flags and rarity, cloned components; no owner.
    std::shared_ptr<InventoryItem> Clone();
    // Each component's clone in order; a missing array becomes empty on this item first.
    Components CloneComponents();

    // Authoring tools for prototypes.
    void AddComponent(ItemComponentPtr component);
    void InitComponents() { _components.emplace(); }
    const std::optional<Components>& GetComponents() const noexcept { return _components; }

    static void Register(Engine::TypeBuilder<InventoryItem> type);

private:
    std::string _id;
    MetaDataInventoryItem _metaData;
    InventoryItemType _type = InventoryItemType::None;
    InventoryItemFlags _flags = InventoryItemFlags::None;
    ItemRarity _rarity = ItemRarity::Common;
    std::optional<Components> _components;
    std::weak_ptr<Inventory> _owner;
};

using InventoryItemPtr = std::shared_ptr<InventoryItem>;

} // namespace Game::Meta
