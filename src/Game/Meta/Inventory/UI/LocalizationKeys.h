#pragma once

namespace Game::Meta {

// The duration keys; each text takes the unit's integer value as {0}.
class LocalizationKeys {
public:
    static constexpr const char* UI_TimeDays_Format = "UI.TimeDays_Format";
    static constexpr const char* UI_TimeHours_Format = "UI.TimeHours_Format";
    static constexpr const char* UI_TimeMinutes_Format = "UI.TimeMinutes_Format";
    static constexpr const char* UI_TimeSeconds_Format = "UI.TimeSeconds_Format";
    static constexpr const char* UI_RemainingTimeSeconds_Format = "UI.RemainingTimeSeconds_Format";
};

} // namespace Game::Meta
