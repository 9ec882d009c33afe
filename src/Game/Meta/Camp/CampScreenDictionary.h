#pragma once

#include "Game/Meta/Camp/CampBuildings/Common/CampScreenType.h"
#include "Game/Meta/Camp/CampNavigationData.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Meta {

// The navigation's screens by type.
class CampScreenDictionary : public Utils::SerializedDictionary<CampScreenType, CampNavigationData> {};

} // namespace Game::Meta
