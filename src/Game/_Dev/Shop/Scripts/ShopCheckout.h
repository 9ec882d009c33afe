#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"

namespace Game::Shop {

// The camp's checkout (camp key 24). A purchase raises OnItemPurchaseSuccess (productId, count,
// price), whose handlers grant the goods and spend the price, then saves. A purchase the wallet
// cannot pay, or of a hero who cannot rank up, raises OnItemPurchaseFailed instead and changes
// nothing.
class ShopCheckout : public Engine::Component {
public:
    Engine::Signal<std::string, int, int> OnItemPurchaseSuccess;
    Engine::Signal<std::string> OnItemPurchaseFailed;

    void BuyShopItem(const ShopItemConfigPtr& shopItemConfig, int price, int count);

    static constexpr const char* NOT_ENOUGH_MONEY_MESSAGE = "Not enough hard currency";
    static constexpr const char* HERO_CANNOT_RANK_UP_MESSAGE = "The hero cannot rank up";

    static void Register(Engine::TypeBuilder<ShopCheckout>) {}
};

} // namespace Game::Shop
