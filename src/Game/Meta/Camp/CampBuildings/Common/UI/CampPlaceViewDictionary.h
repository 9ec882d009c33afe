#pragma once

#include <memory>

#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceType.h"
#include "Game/Utils/SerializedDictionary.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// A view per camp place, for scene data.
class CampPlaceViewDictionary : public Utils::SerializedDictionary<CampPlaceType, std::weak_ptr<Modules::BaseUI::BaseUIView>> {};

} // namespace Game::Meta
