#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Life/TriggerSensor.h"

namespace Game::Gameplay {

// A trigger sensor that knows whether the player is inside: a collider whose object carries a
// player-tagged entity sets the flag on entering and clears it on leaving, before the sensor's
// events are raised.
class PlayerTriggerSensor final : public TriggerSensor {
public:
    bool IsInside() const noexcept { return _isInside; }

    static void Register(Engine::TypeBuilder<PlayerTriggerSensor> type) { type.Base<TriggerSensor>(); }

protected:
    void OnTriggerEntered(const ColliderPtr& other) override;
    void OnTriggerExited(const ColliderPtr& other) override;

private:
    bool _isInside = false;
};

} // namespace Game::Gameplay
