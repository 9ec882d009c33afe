#pragma once

#include <memory>

#include "Game/Meta/Camp/CampBuildings/Common/CampScreenType.h"
#include "Game/Utils/SerializedDictionary.h"
#include "Modules/BaseUI/SelectableButton.h"

namespace Game::Meta {

// A button per camp screen, for scene data.
class ScreenTypeButtonDictionary
    : public Utils::SerializedDictionary<CampScreenType, std::weak_ptr<Modules::BaseUI::SelectableButton>> {};

} // namespace Game::Meta
