#pragma once

#include <string>

namespace Game::Meta {

// The day's hard-currency allowance, kept in game.save.
struct DailyHardCurrencyData {
    // The world time of the day's draw, as general date-and-time text; empty in a new game.
    std::string LastTime;
    int Currency = 0;
    bool FirstMissionPerDay = false;
};

} // namespace Game::Meta
