#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Sdks {

// The build's analytics configuration (assets/Configs/AnalyticsSettings.json): the application's
// key for the analytics service. The engine's CORVEL_ANALYTICS_API_KEY setting, when set, is used
// instead, so a build can be given its key without writing it into the data.
class AnalyticsSettings : public virtual Engine::Object {
public:
    std::string ApiKey;

    static void Register(Engine::TypeBuilder<AnalyticsSettings> type) { type.Field("ApiKey", &AnalyticsSettings::ApiKey); }
};

} // namespace Game::Sdks
