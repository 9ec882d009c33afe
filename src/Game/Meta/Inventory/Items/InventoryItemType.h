#pragma once

namespace Game::Meta {

// The category of an item; screens filter by it.
enum class InventoryItemType : int {
    None = 0,
    Resources = 1,
    Consumables = 2,
    BluePrints = 3,
    Others = 4,
};

} // namespace Game::Meta
