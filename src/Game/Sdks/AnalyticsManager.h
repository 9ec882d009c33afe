#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Sdks/AnalyticsSettings.h"

namespace Game::Sdks {

// Activates the analytics service once per scene that holds a manager (not kept across loads) and
// reports the game's events. A second manager in a scene logs an error and removes itself.
// Data: "settings" (an AnalyticsSettings asset).
class AnalyticsManager : public Engine::Component {
public:
    static constexpr std::string_view FIRST_LAUNCH_KEY = "AnalyticsManager_FirstLaunch";

    // The registered manager; null when none is registered or its object is gone.
    static std::shared_ptr<AnalyticsManager> Instance();

    // "Quest Completed" with {"questId": id}.
    static void SendQuestCompletedEvent(std::string_view questId);
    // An event of that name without parameters.
    static void SendEvent(std::string_view eventId);

    void SetSettings(std::shared_ptr<AnalyticsSettings> settings) { _settings = std::move(settings); }

    static void Register(Engine::TypeBuilder<AnalyticsManager> type);

protected:
    void Start() override;

private:
    // True once: the first time it is asked after the preference store was empty of the mark.
    static bool IsFirstLaunch();
    std::string ApiKey() const;

    std::shared_ptr<AnalyticsSettings> _settings;
};

} // namespace Game::Sdks
