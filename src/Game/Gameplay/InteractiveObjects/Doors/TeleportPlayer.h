#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"

// Moves the player to another teleport's arrival point (or to a given position), the camera with him.
class TeleportPlayer : public Engine::Component {
public:
    // The camera lands this far above and towards the viewer from the arrival point.
    static constexpr Engine::Vector3 CAMERA_OFFSET{0.0f, 1.0f, -1.0f};

    std::weak_ptr<Engine::Transform> SelfPoint;

    void Teleport();
    void ChangePlayerPosition(Engine::Vector3 position);
    static void TeleportToPosition(Engine::Vector3 position);

    void SetTeleportPoint(const std::shared_ptr<TeleportPlayer>& destination) { _teleportPoint = destination; }
    void SetCanTeleport(bool canTeleport) { _canTeleport = canTeleport; }

    static void Register(Engine::TypeBuilder<TeleportPlayer> type);

private:
    std::weak_ptr<TeleportPlayer> _teleportPoint;
    bool _canTeleport = true;
};
