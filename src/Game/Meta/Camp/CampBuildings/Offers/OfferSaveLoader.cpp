/*
 * Moves the shown and claimed offer ids between the save record and the static lists of OffersUI,
 * which hold the live state.
 */
#include "Game/Meta/Camp/CampBuildings/Offers/OfferSaveLoader.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/AppContext.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Meta/Camp/CampBuildings/Offers/OffersUI.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace Game::Meta::Camp {

static const Engine::TypeRegistration<OffersSaveData> s_data{"Game::Meta::Camp::OffersSaveData", [](auto type) {
    type.Field("shownOffers", &OffersSaveData::shownOffers);
    type.Field("claimedOffers", &OffersSaveData::claimedOffers);
}};

void OfferSaveLoader::SetupData(Modules::SaveSystem::SaveLoadManager&, const OffersSaveData& data) {
    // Assignment replaces the whole list, so ids added in memory but absent from the loaded record
    // are lost.
    OffersUI::ShownOffers() = data.shownOffers;
    OffersUI::ClaimedOffers() = data.claimedOffers;
}

OffersSaveData OfferSaveLoader::ConvertToData(Modules::SaveSystem::SaveLoadManager&) {
    // The order must follow the struct's fields: both are string vectors, so the compiler would
    // accept them swapped.
    return OffersSaveData{OffersUI::ShownOffers(), OffersUI::ClaimedOffers()};
}

std::shared_ptr<Modules::SaveSystem::SaveLoadManager> OfferSaveLoader::GetService() {
    const std::shared_ptr<::App::AppContext> context = ::App::AppContext::Instance();
    // Null tells the caller that no app context exists yet.
    if (!context) return nullptr;
    return Corvel::Contexts::AppContextAPI::GetSettingsSaveLoadManager(*context);
}

} // namespace Game::Meta::Camp
