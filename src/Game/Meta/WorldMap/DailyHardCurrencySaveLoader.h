#pragma once

#include <memory>

#include "Game/Meta/WorldMap/DailyHardCurrencyData.h"
#include "Game/Meta/WorldMap/DailyHardCurrencyManager.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// The daily allowance's record of game.save over the app context's manager (key 61). There are no
// defaults: without a saved record the manager keeps its empty one.
class DailyHardCurrencySaveLoader
    : public Modules::SaveSystem::SaveLoader<DailyHardCurrencyData, DailyHardCurrencyManager> {
protected:
    void SetupData(DailyHardCurrencyManager& service, const DailyHardCurrencyData& data) override;
    DailyHardCurrencyData ConvertToData(DailyHardCurrencyManager& service) override;
    std::shared_ptr<DailyHardCurrencyManager> GetService() override;
};

} // namespace Game::Meta
