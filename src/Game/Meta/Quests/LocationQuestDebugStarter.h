#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// A scene marker naming a location quest for testers; it does nothing when the scene starts.
class LocationQuestDebugStarter : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<LocationQuestDebugStarter> type) {
        type.Field("questConfig", &LocationQuestDebugStarter::_questConfig).Field("isUse", &LocationQuestDebugStarter::_isUse);
    }

private:
    std::shared_ptr<LocationQuestConfig> _questConfig;
    bool _isUse = true;
};

} // namespace Game::Meta
