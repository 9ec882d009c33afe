/*
 * Ties the armory screen to its camp building by listening to the building's opened and closed
 * signals from Start until OnDestroy; without a living building at Start nothing is subscribed.
 */
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryBuilding.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryView.h"
#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

int ArmoryBuilding::Level() const {
    auto building = Modules::BaseUI::AliveOrNull(_campBuilding);
    return building ? building->Level()->Value() : 0;
}

void ArmoryBuilding::Start() {
    auto building = Modules::BaseUI::AliveOrNull(_campBuilding);
    if (!building) return;
    building->OnOpened.Subscribe(Engine::Action<CampPlaceType>::Bind<&ArmoryBuilding::OnOpened>(this));
    building->OnClosed.Subscribe(Engine::Action<CampPlaceType>::Bind<&ArmoryBuilding::OnClosed>(this));
    // Remembered apart from _campBuilding, which SetCampBuilding can replace later; OnDestroy must
    // unsubscribe from the building that was subscribed to.
    _subscribedBuilding = building;
}

void ArmoryBuilding::OnDestroy() {
    // A plain lock, not AliveOrNull: a building the engine has destroyed may still be held
    // somewhere, and its signals would keep handlers bound to this.
    if (auto building = _subscribedBuilding.lock()) {
        building->OnOpened.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&ArmoryBuilding::OnOpened>(this));
        building->OnClosed.Unsubscribe(Engine::Action<CampPlaceType>::Bind<&ArmoryBuilding::OnClosed>(this));
    }
    _subscribedBuilding.reset();
}

void ArmoryBuilding::OpenBuilding() {
    if (auto view = Modules::BaseUI::AliveOrNull(_armoryView)) view->Show();
}

void ArmoryBuilding::OnOpened(CampPlaceType) { OpenBuilding(); }

void ArmoryBuilding::OnClosed(CampPlaceType) {
    // SimpleHide raises no OnClosed of the view's own, unlike Hide.
    if (auto view = Modules::BaseUI::AliveOrNull(_armoryView)) view->SimpleHide();
    GunDetailsApplier::ApplyDetailStatsToActiveHero();
}

void ArmoryBuilding::Register(Engine::TypeBuilder<ArmoryBuilding> type) {
    type.Field("campBuilding", &ArmoryBuilding::_campBuilding).Field("armoryView", &ArmoryBuilding::_armoryView);
}

static const Engine::TypeRegistration<ArmoryBuilding> s_building{"Game::Meta::ArmoryBuilding"};

} // namespace Game::Meta
