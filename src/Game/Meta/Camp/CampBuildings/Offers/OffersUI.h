#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {
class GlobalQuestManager;
}

namespace Game::Meta::Camp {

class OfferPopupView;

// The camp's entry of the starter offer: shown once the prologue is done, it opens the popup by
// itself the first time (remembered in offers.save) and on demand afterwards; it hides for good
// once the offer was claimed.
class OffersUI : public Modules::BaseUI::BaseUIView {
public:
    static constexpr const char* QUEST_TO_UNLOCK = "0_Prologue_GlobalQuest";

    // Both live for the whole run and are replaced by every load of offers.save.
    static std::vector<std::string>& ShownOffers() {
        static std::vector<std::string> shownOffers;
        return shownOffers;
    }
    static std::vector<std::string>& ClaimedOffers() {
        static std::vector<std::string> claimedOffers;
        return claimedOffers;
    }
    static bool IsClaimed(const std::string& offerId);
    // Records the claim and saves offers.save (nothing when already recorded).
    static void AddClaimedOffer(const std::string& offerId);
    // Appends and saves offers.save only; nothing when already listed.
    static void AddShownOffer(const std::string& offerId);

    const std::string& StarterOfferName() const noexcept { return _starterOfferName; }
    std::shared_ptr<OfferPopupView> SpawnedOffer() const;

    void CheckQuest();
    void OnFirstOfferClick();
    void SpawnOffer();

    // Wiring done in code instead of the scene data.
    void SetOffer(std::shared_ptr<Engine::ObjectTemplate> offer) { _offer = std::move(offer); }
    void SetOfferSpawnPosition(const std::shared_ptr<Engine::Transform>& position) { _offerSpawnPosition = position; }

    static void Register(Engine::TypeBuilder<OffersUI> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnOfferClaimed(const std::string& offerId);
    void StopListeningToQuests();

    std::shared_ptr<Engine::ObjectTemplate> _offer;
    std::weak_ptr<Engine::Transform> _offerSpawnPosition;
    std::weak_ptr<Engine::Transform> _spawnedOffer;
    std::string _starterOfferName = "pack_starter";
    std::weak_ptr<GlobalQuestManager> _questManager;
    std::weak_ptr<OfferPopupView> _listenedPopup;
};

} // namespace Game::Meta::Camp
