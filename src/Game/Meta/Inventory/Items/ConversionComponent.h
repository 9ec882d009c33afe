#pragma once

#include <memory>
#include <vector>

#include "Game/Meta/Inventory/Items/IItemComponent.h"
#include "Game/Meta/Inventory/Items/InventoryItemIngredient.h"

namespace Game::Meta {

// Salvage: the item turns into its ingredients. Clones share one ingredient list.
class ConversionComponent : public virtual IItemComponent {
public:
    using IngredientList = std::vector<InventoryItemIngredient>;

    ConversionComponent();
    explicit ConversionComponent(IngredientList ingredients);

    const IngredientList& Ingredients() const noexcept { return *_ingredients; }
    void SetIngredients(IngredientList ingredients);
    // The list object itself, shared with every clone.
    const std::shared_ptr<IngredientList>& SharedIngredients() const noexcept { return _ingredients; }

    ItemComponentPtr Clone() const override;

    static void Register(Engine::TypeBuilder<ConversionComponent> type);

private:
    std::shared_ptr<IngredientList> _ingredients;
};

} // namespace Game::Meta
