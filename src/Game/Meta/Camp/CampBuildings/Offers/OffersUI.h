#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Game::Meta::Camp {

// The camp's offers entry. For now only the list of offers already shown, which lives for the
// whole run and is replaced by every load of offers.save.
class OffersUI : public Engine::Component {
public:
    static std::vector<std::string>& ShownOffers() {
        static std::vector<std::string> shownOffers;
        return shownOffers;
    }
};

} // namespace Game::Meta::Camp
