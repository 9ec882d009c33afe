#pragma once

#include <string>
#include <vector>

namespace Game::Meta::Camp {

// The ids of the offers already shown; stored in offers.save as "OffersSaveData".
struct OffersSaveData {
    std::vector<std::string> shownOffers;
};

} // namespace Game::Meta::Camp
