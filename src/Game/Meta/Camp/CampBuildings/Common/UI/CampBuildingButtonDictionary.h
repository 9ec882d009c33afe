#pragma once

#include <memory>

#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceType.h"
#include "Game/Utils/SerializedDictionary.h"
#include "Modules/BaseUI/SelectableButton.h"

namespace Game::Meta {

// The HUD's button for each building place.
class CampBuildingButtonDictionary
    : public Utils::SerializedDictionary<CampPlaceType, std::weak_ptr<Modules::BaseUI::SelectableButton>> {};

} // namespace Game::Meta
