#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/_Dev/Shop/Items/ShopPageConfig.h"
#include "Game/_Dev/Shop/Scripts/ShopCategory.h"

namespace Game::Shop {

// The catalogue: a page asset per tab, in the order the pages were entered (the page order of
// every look-up). Stored as the parallel lists "keyData" and "valueData"; a repeated tab keeps
// its first place and takes the last page. Goods that grant nothing are left out with an error
// when the catalogue loads.
class ShopItemConfigsProvider : public virtual Engine::Object {
public:
    using Entry = std::pair<Meta::ShopCategory, ShopPageConfigPtr>;

    struct PageConfigs {
        std::vector<Meta::ShopCategory> keyData;
        std::vector<ShopPageConfigPtr> valueData;

        static void Register(Engine::TypeBuilder<PageConfigs> type) {
            type.Field("keyData", &PageConfigs::keyData).Field("valueData", &PageConfigs::valueData);
        }
    };

    // The page of that tab, or null (a missing page is a configuration error).
    ShopPageConfigPtr GetShopPageConfig(Meta::ShopCategory category) const;
    bool TryGetItem(const std::string& productId, ShopItemConfigPtr& config) const;
    std::vector<ShopItemConfigPtr> GetAllItems() const;
    const std::vector<Entry>& Pages() const { return _pages; }

    // Code-built catalogues (tests): adds or replaces a page, then checks its goods.
    void SetPage(Meta::ShopCategory category, ShopPageConfigPtr page);

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static void Register(Engine::TypeBuilder<ShopItemConfigsProvider> type);

private:
    void RejectGoodsThatGrantNothing(ShopPageConfig& page);

    PageConfigs ShopPageConfigs;
    std::vector<Entry> _pages;
};

} // namespace Game::Shop
