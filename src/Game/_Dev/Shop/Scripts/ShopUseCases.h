#pragma once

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
};

} // namespace Game::Meta
