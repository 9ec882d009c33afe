/*
 * Forwards the zone entries of a list of camp places as one OnPlaceVisited signal, so listeners
 * need not know the single places.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceObject.h"

namespace Game::Meta {

// Tells which camp place the player walks into, while enabled.
class CampPlaceService : public Engine::Component {
public:
    Engine::Signal<CampPlaceType> OnPlaceVisited;

    // Only stores the list. Subscribing happens in OnEnable, so set it before the service is
    // enabled.
    void SetCampPlaceObjects(std::vector<std::weak_ptr<CampPlaceObject>> places) { _campPlaceObjects = std::move(places); }

    static void Register(Engine::TypeBuilder<CampPlaceService> type) {
        type.Field("campPlaceObjects", &CampPlaceService::_campPlaceObjects);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnZoneEnter(CampPlaceType placeType);

    std::vector<std::weak_ptr<CampPlaceObject>> _campPlaceObjects;
};

} // namespace Game::Meta
