#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceType.h"

namespace Game::Meta {

class ArmoryView;
class CampBuilding;

// The armory beside its CampBuilding (camp key 46): opening the building shows the armory
// screen, closing it hides the screen and hands the current detail stats to the active hero's gun.
class ArmoryBuilding : public Engine::Component {
public:
    std::shared_ptr<Meta::CampBuilding> CampBuilding() const { return _campBuilding.lock(); }
    std::shared_ptr<Meta::ArmoryView> ArmoryView() const { return _armoryView.lock(); }
    // The armory building's level (0 without a building).
    int Level() const;

    void OpenBuilding();

    // Wiring done in code instead of the scene data.
    void SetCampBuilding(const std::shared_ptr<Meta::CampBuilding>& building) { _campBuilding = building; }
    void SetArmoryView(const std::shared_ptr<Meta::ArmoryView>& view) { _armoryView = view; }

    static void Register(Engine::TypeBuilder<ArmoryBuilding> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnOpened(CampPlaceType type);
    void OnClosed(CampPlaceType type);

    std::weak_ptr<Meta::CampBuilding> _campBuilding;
    std::weak_ptr<Meta::ArmoryView> _armoryView;
    std::weak_ptr<Meta::CampBuilding> _subscribedBuilding;
};

} // namespace Game::Meta
