#pragma once

namespace Game::Meta {

// A bit set. Consumable, Stackable and Deletable are read by the game; the others are data.
enum class InventoryItemFlags : int {
    None = 0,
    Consumable = 1,
    Stackable = 2,
    Equippable = 4,
    Effectible = 8,
    HardCurrency = 16,
    Deletable = 32,
};

constexpr InventoryItemFlags operator|(InventoryItemFlags a, InventoryItemFlags b) noexcept {
    return static_cast<InventoryItemFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr InventoryItemFlags operator&(InventoryItemFlags a, InventoryItemFlags b) noexcept {
    return static_cast<InventoryItemFlags>(static_cast<int>(a) & static_cast<int>(b));
}

// Every bit of `flags` is set in `value`.
constexpr bool HasFlags(InventoryItemFlags value, InventoryItemFlags flags) noexcept {
    return (value & flags) == flags;
}

} // namespace Game::Meta
