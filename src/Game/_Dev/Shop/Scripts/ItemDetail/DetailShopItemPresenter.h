#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/_Dev/Shop/Items/UnlockDetailShopComponent.h"
#include "Game/_Dev/Shop/Scripts/ItemDetail/BaseShopItemPresenter.h"

namespace Game::Meta::HeroUpgrades {
class UpgradeHeroStatsView;
} // namespace Game::Meta::HeroUpgrades

namespace Game::Meta {

// The detail view's content for a gun detail: its stats at the level the player has it.
class DetailShopItemPresenter : public BaseShopItemPresenter {
public:
    void ShowData(const Shop::UnlockDetailShopComponent& detail);

    static void Register(Engine::TypeBuilder<DetailShopItemPresenter> type);

private:
    std::weak_ptr<HeroUpgrades::UpgradeHeroStatsView> _upgradeHeroStatsView;
};

} // namespace Game::Meta
