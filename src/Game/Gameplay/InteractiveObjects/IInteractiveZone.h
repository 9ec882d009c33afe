#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"

// A proximity zone: a point (the object's position plus PositionOffset) with a radius. The
// scene's InteractiveController tells it when the player's sensor comes inside and leaves; a
// locked zone does neither. Kinds react through the three virtual hooks.
class IInteractiveZone : public Engine::Component {
public:
    Engine::Signal<> OnEntered;
    Engine::Signal<> OnExited;

    float InteractiveRadius = 2.0f;
    Engine::Vector3 PositionOffset{};

    bool IsLocked() const noexcept { return _lock; }
    // True while the player is inside, as far as the zone has been told.
    bool IsActivated() const noexcept { return _activated; }
    // The zone's centre in the world.
    Engine::Vector3 ZoneCenter() const;

    // Nothing when locked or already active; else active, the kind's reaction, then OnEntered.
    void OnEnter();
    // Nothing when locked or not active; else inactive, the kind's reaction, then OnExited.
    void OnExit();
    // Leaves an active zone properly, then locks it.
    void LockInteraction();
    // Unlocks it inactive: the next test enters it again while the player is inside.
    void UnlockInteraction();

    // Called once, when the zone registers with the controller.
    virtual void Initialize() {}
    virtual void InteractiveZone_OnEnter() {}
    virtual void InteractiveZone_OnExit() {}

    static void Register(Engine::TypeBuilder<IInteractiveZone> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _lock = false;
    bool _activated = false;
};
