#pragma once

#include <memory>

#include "Game/Meta/Camp/CampScreenView.h"
#include "Modules/BaseUI/SelectableButton.h"

namespace Game::Meta {

// A camp screen and its button in the navigation bar.
struct CampNavigationData {
    std::weak_ptr<Meta::CampScreenView> CampScreenView;
    std::weak_ptr<Modules::BaseUI::SelectableButton> OpenButton;
};

} // namespace Game::Meta
