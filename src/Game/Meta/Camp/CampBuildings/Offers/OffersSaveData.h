#pragma once

#include <string>
#include <vector>

namespace Game::Meta::Camp {

// The ids of the offers already shown and of those already claimed; stored in offers.save as
// "OffersSaveData" (a file without the claims reads as none claimed).
struct OffersSaveData {
    std::vector<std::string> shownOffers;
    std::vector<std::string> claimedOffers;
};

} // namespace Game::Meta::Camp
