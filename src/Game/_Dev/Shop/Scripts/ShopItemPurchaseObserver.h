#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"

namespace Game::Shop {

class ShopCheckout;
class ShopItemConfigsProvider;

// Grants what a bought good gives, on the checkout's success event, in a fixed order: currency
// pack, then the price is spent, then hero rank, kit, weapon blueprints, step units. A hero good
// whose hero cannot rank up is neither charged nor granted.
class ShopItemPurchaseObserver : public virtual Engine::Object {
public:
    ShopItemPurchaseObserver(const std::shared_ptr<ShopCheckout>& shopCheckout, std::shared_ptr<ShopItemConfigsProvider> configsProvider);
    ~ShopItemPurchaseObserver() override;

    void OnStartGame();
    void OnItemPurchaseSuccess(std::string productId, int count, int price);
    void ItemPurchased(const ShopItemConfig& itemConfig, int count, int price);

private:
    void Log(const std::string&) {}

    std::weak_ptr<ShopCheckout> _shopCheckout;
    std::shared_ptr<ShopItemConfigsProvider> _configsProvider;
    bool _subscribed = false;
};

} // namespace Game::Shop
