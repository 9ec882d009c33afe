#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Game/_Dev/Shop/Scripts/ShopCategory.h"

namespace Game::Meta {

// One tab's goods in display order: the first two are its main (large) goods, the rest its
// general (small) ones.
class ShopPage {
public:
    using Items = std::vector<Shop::ShopItemConfigPtr>;

    ShopPage() = default;
    ShopPage(ShopCategory category, Items items) : Category(category), _items(std::move(items)) {}

    ShopCategory Category = ShopCategory::Recomendation;

    const Items& GetItems() const { return _items; }
    Items& GetItems() { return _items; }
    void SetItems(Items items) { _items = std::move(items); }

    Items MainItems() const;
    Items GeneralItems() const;
    Items GetAllCopiedItems() const { return _items; }
    bool TryGetItem(const std::string& productId, Shop::ShopItemConfigPtr& config) const;

    static void Register(Engine::TypeBuilder<ShopPage> type);

private:
    Items _items;
};

} // namespace Game::Meta
