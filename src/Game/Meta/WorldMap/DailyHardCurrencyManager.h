#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Game/Meta/WorldMap/DailyHardCurrencyData.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Meta {

// The daily allowance of hard currency for regular missions: on the first world-time answer of a
// new day it draws the day's amount and saves the game. App-wide (app context key 61).
class DailyHardCurrencyManager : public virtual Engine::Object {
public:
    static constexpr int MIN_CURRENCY = 15;
    static constexpr int MAX_CURRENCY = 25;
    static constexpr int MAX_CURRENCY_FOR_MISSION = 5;

    // Set while a world-time request is under way; callers wait for it to clear.
    bool LoadingInProgress = false;

    // Logs the request and clears LoadingInProgress: it asks no server, so a caller waiting for
    // the request goes on at once.
    void GetRandomCurrency_Request();

    // Asks the time service for the world time; one of the two handlers answers, once.
    void RequestWorldTime();
    void OnWorldTimeError();
    void OnWorldTimeUpdated(Modules::SaveSystem::TimeService::DateTime worldTime);

    // A new record for the day (amount drawn from MIN_CURRENCY up to MAX_CURRENCY, exclusive),
    // then a save of the game.
    void UpdateDailyCurrency(const std::string& newTime);

    int GetDailyHardCurrencyForMission() const { return MAX_CURRENCY_FOR_MISSION; }

    void LoadData(std::string lastSaveTime, int currency, bool firstMissionPerDay);
    const DailyHardCurrencyData& GetSaveData() const noexcept { return _dailyHardCurrencyData; }

private:
    void Unsubscribe();
    // A draw is due when the world time falls on a later day than the last draw (or there was none).
    bool IsNewDay(Modules::SaveSystem::TimeService::DateTime worldTime) const;

    std::shared_ptr<Modules::SaveSystem::TimeService> _timeService;
    DailyHardCurrencyData _dailyHardCurrencyData;
};

} // namespace Game::Meta
