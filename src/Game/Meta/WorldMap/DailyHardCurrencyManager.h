#pragma once

#include "Engine/Core/Object.h"

namespace Game::Meta {

// The daily allowance of hard currency (the premium currency) earned in missions.
class DailyHardCurrencyManager : public virtual Engine::Object {
public:
    static constexpr int MIN_CURRENCY = 15;
    static constexpr int MAX_CURRENCY = 25;
    static constexpr int MAX_CURRENCY_FOR_MISSION = 5;

    // Set while a request for the day's allowance is under way; callers wait for it to clear.
    bool LoadingInProgress = false;

    // Logs the request and clears LoadingInProgress: it asks no server, so a caller waiting for
    // the request goes on at once.
    void GetRandomCurrency_Request();
};

} // namespace Game::Meta
