#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/_Dev/Shop/Scripts/ShopSaveData.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// The wallet, the countdowns and the recommendation page of the camp's shop screen (camp key
// 36). Loading takes the seconds since the save off every countdown (never below 0); without a
// record nothing is set.
class ShopSaveLoader : public Modules::SaveSystem::SaveLoader<ShopSaveData, ShopView> {
public:
    std::vector<Shop::ShopItemConfigPtr> ShopItemConfigs(const Shop::ShopItemConfigsProvider& provider, const std::vector<std::string>& ids);

    ShopSaveData ConvertToData(ShopView& view) override;
    void SetupData(ShopView& view, const ShopSaveData& data) override;

protected:
    std::shared_ptr<ShopView> GetService() override;
};

} // namespace Game::Meta
