/*
 * Starts the analytics service from a scene component and forwards events to it. Start lets one
 * manager register, then activates the service with the key and the first-launch flag. The event
 * senders are static and go straight to the service, without looking for a manager.
 */
#include "Game/Sdks/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "Engine/Analytics/AnalyticsService.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Preferences/Preferences.h"

namespace Game::Sdks {
std::shared_ptr<AnalyticsManager> AnalyticsManager::Instance() {
    return Engine::SceneSingleton<AnalyticsManager>::Get();
}

void AnalyticsManager::Start() {
    if (auto registered = Instance(); registered && registered.get() != this) {
        Engine::Log::Error("more than 1 analytics manager!");
        // Destroys the whole game object, and the return keeps the service from being activated
        // again.
        Engine::Destroy(GameObject());
        return;
    }
    Engine::SceneSingleton<AnalyticsManager>::Register(std::dynamic_pointer_cast<AnalyticsManager>(shared_from_this()));
    Engine::AnalyticsService::Activate(ApiKey(), IsFirstLaunch());
}

std::string AnalyticsManager::ApiKey() const {
    // The service's configured key wins; the settings asset is used only when that key is empty.
    std::string key = Engine::AnalyticsService::ConfiguredApiKey();
    if (key.empty() && _settings) key = _settings->ApiKey;
    return key;
}

// Asking also writes the mark, so a second call returns false; ask once per activation.
bool AnalyticsManager::IsFirstLaunch() {
    if (Engine::Preferences::GetInt(FIRST_LAUNCH_KEY, 0) != 0) return false;
    Engine::Preferences::SetInt(FIRST_LAUNCH_KEY, 1);
    return true;
}

void AnalyticsManager::SendQuestCompletedEvent(std::string_view questId) {
    const nlohmann::json parameters = {{"questId", std::string(questId)}};
    // With the replace handler, invalid UTF-8 in the id becomes replacement characters; the
    // default handler would throw.
    Engine::AnalyticsService::ReportEvent("Quest Completed",
                                          parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsManager::SendEvent(std::string_view eventId) { Engine::AnalyticsService::ReportEvent(eventId); }

void AnalyticsManager::Register(Engine::TypeBuilder<AnalyticsManager> type) {
    type.Field("settings", &AnalyticsManager::_settings);
}

static const Engine::TypeRegistration<AnalyticsSettings> s_settings{"Game::Sdks::AnalyticsSettings"};
static const Engine::TypeRegistration<AnalyticsManager> s_type{"Game::Sdks::AnalyticsManager"};

} // namespace Game::Sdks
