#pragma once

#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Shop {

// The hard-currency wallet, shared by the whole run. Every change through these operations is
// logged and saves the game; spenders test CanSpendMoney first (nothing stops a negative wallet).
class ShopManager {
public:
    ShopManager() = delete;

    static Corvel::Elements::ReactiveVariable<int>& HardCurrency();

    static void AddMoney(int money);
    static void SpendMoney(int money);
    static void SetMoney(int money);
    static bool CanSpendMoney(int money);
};

} // namespace Game::Shop
