#pragma once

#include "Engine/Core/Object.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"

namespace Game::Meta {

// Pays for a currency pack outside the wallet; it ends with the checkout's success or failure
// event, which brings the detail view's buy button back.
class IShopCurrencyPayment : public virtual Engine::Object {
public:
    virtual void Pay(const Shop::ShopItemConfigPtr& good, Shop::ShopCheckout& checkout) = 0;
};

// This build has no store: every pack payment fails.
class NoStoreCurrencyPayment : public IShopCurrencyPayment {
public:
    static constexpr const char* NO_STORE_MESSAGE = "Currency packs cannot be bought: there is no store";

    void Pay(const Shop::ShopItemConfigPtr& good, Shop::ShopCheckout& checkout) override;
};

} // namespace Game::Meta
