#pragma once

#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Gameplay {

// The on-screen aim marker.
class AimView : public Modules::BaseUI::BaseUIView {};

} // namespace Game::Gameplay
