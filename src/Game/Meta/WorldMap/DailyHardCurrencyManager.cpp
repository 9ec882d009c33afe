#include "Game/Meta/WorldMap/DailyHardCurrencyManager.h"

#include "Game/Utils/P.h"

namespace Game::Meta {

void DailyHardCurrencyManager::GetRandomCurrency_Request() {
    Game::P::Log("Request world time");
    LoadingInProgress = false;
}

} // namespace Game::Meta
