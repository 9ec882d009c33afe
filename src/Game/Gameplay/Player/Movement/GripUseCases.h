#pragma once

#include <memory>

#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {
class GripPoint;
}

namespace Game::Core {

// Reservation of grip points through the entity's GripAPI.GripPoint.
class GripUseCases final {
public:
    GripUseCases() = delete;

    // Holds the point under GripAPI.GripPoint and marks it taken by the entity (IsGrip untouched).
    static void Grip(Corvel::Entities::IEntity& entity, std::shared_ptr<Game::Gameplay::GripPoint> gripPoint);
    // Frees the held point, clears the value and IsGrip and restarts the grip cooldown when there is
    // one; nothing without a live point.
    static void ClearGrip(Corvel::Entities::IEntity& entity);
};

} // namespace Game::Core
