/*
 * Keeps one process-wide balance and routes each change through the same sequence: set the value,
 * log it, save the game. Because the value is set first, both the log line and the save see the
 * new balance.
 */
#include "Game/_Dev/Shop/Scripts/ShopManager.h"

#include <fmt/format.h>

#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Utils/P.h"

namespace Game::Shop {

Corvel::Elements::ReactiveVariable<int>& ShopManager::HardCurrency() {
    // Made on first use and never replaced; subscribers drop themselves.
    static Corvel::Elements::ReactiveVariable<int> s_hardCurrency{0};
    return s_hardCurrency;
}

void ShopManager::AddMoney(int money) {
    // With 100 in the wallet, adding 50 stores 150 and logs "Add money +50 (150)".
    HardCurrency().SetValue(HardCurrency().Value() + money);
    P::Log(fmt::format("Add money +{0} ({1})", money, HardCurrency().Value()));
    App::SaveSystem::AppSaver::Save();
}

bool ShopManager::SpendMoney(int money) {
    // Checked before anything is touched, so a refused purchase neither changes the balance nor
    // saves.
    if (!CanSpendMoney(money)) {
        P::LogError(fmt::format("Cannot spend money -{0} ({1})", money, HardCurrency().Value()));
        return false;
    }
    HardCurrency().SetValue(HardCurrency().Value() - money);
    P::Log(fmt::format("Spend money -{0} ({1})", money, HardCurrency().Value()));
    App::SaveSystem::AppSaver::Save();
    return true;
}

void ShopManager::SetMoney(int money) {
    HardCurrency().SetValue(money);
    P::Log(fmt::format("Set money {0} ({1})", money, HardCurrency().Value()));
    App::SaveSystem::AppSaver::Save();
}

// An exact match is enough: a balance of 100 can pay a price of 100, leaving 0.
bool ShopManager::CanSpendMoney(int money) { return HardCurrency().Value() >= money; }

} // namespace Game::Shop
