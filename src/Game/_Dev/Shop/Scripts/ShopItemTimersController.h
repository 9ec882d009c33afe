#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Routine.h"
#include "Game/_Dev/Shop/Items/ShopItemConfig.h"
#include "Plugins/Corvel/Elements/Time/Countdown.h"

namespace Game::Shop {
class ShopItemConfigsProvider;
} // namespace Game::Shop

namespace Game::Meta {

// A repeating limited-time countdown per good, stepped by 1 s once per second of game time
// while the game runs. A countdown that completes restarts every completed one from its full
// duration.
class ShopItemTimersController : public virtual Engine::Object {
public:
    using CountdownPtr = std::shared_ptr<Corvel::Elements::Countdown>;
    using Entry = std::pair<Shop::ShopItemConfigPtr, CountdownPtr>;

    explicit ShopItemTimersController(const Shop::ShopItemConfigsProvider& provider);
    ~ShopItemTimersController() override;

    // Entries in the order the goods were first added.
    const std::vector<Entry>& Timers() const { return _timers; }

    CountdownPtr AddTimer(const Shop::ShopItemConfigPtr& config);
    CountdownPtr GetTimer(const Shop::ShopItemConfigPtr& config);

    void OnStartGame();
    void OnFinishGame();

    // One step of every countdown by 1 s, in order (what the routine does each second).
    void StepTimers();
    void RestartCompletedTimers();

private:
    Engine::Routine StepEverySecond();
    void OnTimerCompleted() { RestartCompletedTimers(); }

    std::vector<Entry> _timers;
    std::unordered_map<const Shop::ShopItemConfig*, std::size_t> _indexOf;
    Engine::RoutineHandle _routine;
};

} // namespace Game::Meta
