/*
 * Adds or removes listeners on a cycle in bulk, from a given list or from a search made during the
 * call.
 */
#include "Modules/Gameplay/GameCycleExtensions.h"

#include "Engine/Scene/FindObjects.h"

namespace Modules::Gameplay {

void GameCycleExtensions::SubscribeAllListeners(GameCycle& cycle, bool includeInactive) {
    SubscribeListeners(cycle, Engine::FindObjectsOfType<GameCycleListener>(includeInactive));
}

void GameCycleExtensions::SubscribeListeners(GameCycle& cycle, const ListenerList& listeners) {
    // The result is ignored, so null entries and listeners already held are passed over.
    for (const auto& listener : listeners) cycle.AddListener(listener);
}

// Searches anew, so a listener that has since become inactive is removed only with
// includeInactive.
void GameCycleExtensions::UnsubscribeAllListeners(GameCycle& cycle, bool includeInactive) {
    UnsubscribeListeners(cycle, Engine::FindObjectsOfType<GameCycleListener>(includeInactive));
}

void GameCycleExtensions::UnsubscribeListeners(GameCycle& cycle, const ListenerList& listeners) {
    for (const auto& listener : listeners) cycle.DelListener(listener);
}

} // namespace Modules::Gameplay
