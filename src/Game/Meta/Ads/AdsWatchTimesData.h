#pragma once

#include <string>
#include <vector>

namespace Game::Meta {

// A building's rewarded-ad watches, oldest first, as "MM/dd/yyyy HH:mm:ss" texts. Saved inside
// the building's own record.
struct AdsWatchTimesData {
    std::vector<std::string> DatesTime;

    void AddTime(const std::string& dateTime) { DatesTime.push_back(dateTime); }
    // The first equal text only.
    void RemoveTime(const std::string& dateTime);
};

} // namespace Game::Meta
