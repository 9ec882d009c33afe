#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Craft/RecipeType.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/InventoryItemIngredient.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Game::Meta {

// A crafting recipe: one result item from ingredients, in CraftTime seconds. Recipes are shared
// objects compared by identity everywhere except the save record, which keeps the Id.
class InventoryItemReceipt : public virtual Engine::Object {
public:
    std::string Id;
    InventoryItemConfigPtr ItemResult;
    std::vector<InventoryItemIngredient> Ingredients;
    RecipeType ReceiptType = RecipeType::None;
    float CraftTime = 0.0f;

    // A new unsaved recipe (no Id) with every amount multiplied, to check the cost of several.
    std::shared_ptr<InventoryItemReceipt> Clone(int ingredientMultiplier) const;
    // The editor's naming: the Id becomes the asset's name.
    void SetupIdWithName(std::string assetName) { Id = std::move(assetName); }

    static void Register(Engine::TypeBuilder<InventoryItemReceipt> type);
};

using InventoryItemReceiptPtr = std::shared_ptr<InventoryItemReceipt>;

// The recipes of one workshop level.
struct InventoryItemReceipts {
    std::vector<InventoryItemReceiptPtr> List;
};

} // namespace Game::Meta
