#pragma once

#include "Game/Meta/Camp/CampBuildings/Offers/OffersSaveData.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta::Camp {

// The only loader of offers.save: the shown offers to and from OffersUI::ShownOffers. Its
// service, the settings save manager of the app context, only shows the app context is there.
class OfferSaveLoader : public Modules::SaveSystem::SaveLoader<OffersSaveData, Modules::SaveSystem::SaveLoadManager> {
protected:
    void SetupData(Modules::SaveSystem::SaveLoadManager& manager, const OffersSaveData& data) override;
    OffersSaveData ConvertToData(Modules::SaveSystem::SaveLoadManager& manager) override;
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> GetService() override;
};

} // namespace Game::Meta::Camp
