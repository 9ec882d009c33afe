#pragma once

#include <string>

#include "Game/_Dev/Shop/Scripts/ShopItemCategory.h"

namespace Game::Gameplay {
class GameConfigService;
} // namespace Game::Gameplay

namespace Game::Meta {

// Shop rules the screens share.
class ShopUseCases {
public:
    ShopUseCases() = delete;

    static bool IsShowItemCountText(int itemCount) { return itemCount > 1; }
    // Throws ArgumentException for an old price of 0 or less.
    static float CalculateDiscountPercentage(float oldPrice, float currentPrice);
    // The crossed-out price before the discount: round(price x 100 / (100 - discount)), halves
    // to even; 0 when the discount is 100 or more.
    static int CalculateOldPrice(int price, float discount);
    // "-{0}%" with the discount in the shortest float form.
    static std::string GetDiscountText(float discount);
    // The localised category text of a good (GameLocalizeConfig's key); empty without one.
    static std::string GetCategoryText(const Gameplay::GameConfigService* configService, Shop::ShopItemCategory category);
    // A category's name as logs and analytics ids write it ("Detail").
    static const char* GetCategoryName(Shop::ShopItemCategory category);
};

} // namespace Game::Meta
