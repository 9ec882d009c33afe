#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Time/Countdown.h"

namespace Game::Meta {

class BuildingUpgradeController;
class CampBuilding;

// A building's build countdown and ad cooldown, both ticked by the building every frame.
// Neither runs until started; their durations come from the building's data.
class BuildTimerComponent : public virtual Engine::Object {
public:
    BuildTimerComponent();
    ~BuildTimerComponent() override;

    void Construct(CampBuilding& building, const std::shared_ptr<BuildingUpgradeController>& controller);

    // Duration, then reset and start.
    void StartTimer(float duration);
    void PlayTimer() { _countdown->Start(); }
    void StopTimer() { _countdown->Stop(); }
    // Remaining time back to the duration.
    void Reset() { _countdown->SetProgress(0.0f); }
    void OnUpdate(float deltaTime);
    // Duration, then remaining time; starts when remainingTime >= 0 and isUpgrading.
    void SetTime(float duration, float remainingTime, bool isUpgrading);
    // Takes offline seconds off both countdowns; a negative value counts as none.
    void SyncrhonizeTime(float seconds);

    float GetDuration() const { return _countdown->GetDuration(); }
    float GetTime() const { return _countdown->GetTime(); }
    float GetProgress() const { return _countdown->GetProgress(); }
    const std::shared_ptr<Corvel::Elements::Countdown>& Countdown() const noexcept { return _countdown; }
    const std::shared_ptr<Corvel::Elements::Countdown>& AdsCountdown() const noexcept { return _adsCountdown; }

    static void Register(Engine::TypeBuilder<BuildTimerComponent> type);

private:
    void OnTimerCompeted();

    std::shared_ptr<Corvel::Elements::Countdown> _countdown;
    std::shared_ptr<Corvel::Elements::Countdown> _adsCountdown;
    std::weak_ptr<BuildingUpgradeController> _upgradeController;
    // The owner; the building outlives its timer component.
    CampBuilding* _campBuilding = nullptr;
};

} // namespace Game::Meta
