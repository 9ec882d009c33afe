#pragma once

#include <memory>
#include <vector>

#include "Game/_Dev/Shop/Scripts/ShopCategory.h"

namespace Game::Shop {
class ShopTabView;
} // namespace Game::Shop

namespace Game::Meta {

class ShopItemsPresenter;
class ShopView;

// The shop's tabs: a selected tab shows its page; showing the screen opens the tab shown last
// (Recommendations the first time).
class ShopTabsPresenter {
public:
    ShopTabsPresenter(const std::shared_ptr<ShopView>& shopView, std::vector<std::weak_ptr<Shop::ShopTabView>> tabViews,
                      ShopItemsPresenter& shopItemsPresenter);
    ~ShopTabsPresenter();

    void OnStartGame();
    void OnShow();
    void OnTabSelected(ShopCategory category);
    ShopCategory SelectedCategory() const noexcept { return _selectedCategory; }

private:
    std::vector<std::weak_ptr<Shop::ShopTabView>> _tabViews;
    ShopCategory _selectedCategory = ShopCategory::Recomendation;
    std::weak_ptr<ShopView> _shopView;
    ShopItemsPresenter& _shopItemsPresenter;
    bool _subscribed = false;
};

} // namespace Game::Meta
