#pragma once

#include <memory>
#include <vector>

#include "Modules/Gameplay/GameCycle.h"
#include "Modules/Gameplay/GameCycleListener.h"

namespace Modules::Gameplay {

// Subscribing the scene's configured cycle listeners.
class GameCycleExtensions final {
public:
    GameCycleExtensions() = delete;

    using ListenerList = std::vector<std::shared_ptr<GameCycleListener>>;

    // Every GameCycleListener of the loaded scenes (those on inactive objects too when asked).
    static void SubscribeAllListeners(GameCycle& cycle, bool includeInactive);
    static void SubscribeListeners(GameCycle& cycle, const ListenerList& listeners);
    static void UnsubscribeAllListeners(GameCycle& cycle, bool includeInactive);
    static void UnsubscribeListeners(GameCycle& cycle, const ListenerList& listeners);
};

} // namespace Modules::Gameplay
