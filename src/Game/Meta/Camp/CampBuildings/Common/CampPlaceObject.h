#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceType.h"

namespace Game::Meta {

// A camp place: a proximity zone that knows its place type and tells when the player walks in
// and out.
class CampPlaceObject : public IInteractiveZone {
public:
    Engine::Signal<CampPlaceType> OnZoneEnter;
    Engine::Signal<CampPlaceType> OnZoneExit;

    CampPlaceType PlaceType() const noexcept { return _placeType; }
    void SetPlaceType(CampPlaceType placeType) noexcept { _placeType = placeType; }
    bool IsVisiting() const noexcept { return _isVisiting; }

    void Initialize() override {}
    void InteractiveZone_OnEnter() override;
    void InteractiveZone_OnExit() override;

    static void Register(Engine::TypeBuilder<CampPlaceObject> type);

private:
    CampPlaceType _placeType = CampPlaceType::Storage;
    bool _isVisiting = false;
};

} // namespace Game::Meta
