#pragma once

#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Shop {

// The hard-currency wallet, shared by the whole run. Every change through these operations is
// logged and saves the game. Spending more than the wallet holds is refused, so it never goes
// below 0 through SpendMoney.
class ShopManager {
public:
    ShopManager() = delete;

    static Corvel::Elements::ReactiveVariable<int>& HardCurrency();

    static void AddMoney(int money);
    // False, with an error and no change, when the wallet holds less.
    static bool SpendMoney(int money);
    static void SetMoney(int money);
    static bool CanSpendMoney(int money);
};

} // namespace Game::Shop
